#pragma once
// The author's home page and the request to the desktop that opens it in the browser.

#include <QUrl>

namespace homepage {

// A fixed address, the same in every language; nothing the user types reaches it.
QUrl address();

// Asks the desktop to open the home page. Whether a browser shows it is the desktop's affair,
// so the result is not looked at.
void open();

} // namespace homepage
