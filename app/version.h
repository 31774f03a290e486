// The program's version, in the two forms a version resource holds: four numbers, and the text
// that the program and its file properties show. Read by the C++ compiler and by the resource
// compiler alike, so it holds only macros and an include guard.
#ifndef DISCONE_VERSION_H
#define DISCONE_VERSION_H

#define DISCONE_VERSION_NUMBERS 1, 0, 0, 1
#define DISCONE_VERSION_TEXT "1.00.0001"

#endif
