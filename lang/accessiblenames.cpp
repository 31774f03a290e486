#include "accessiblenames.h"

#include "utf8.h"

namespace lang {

QString accessibleName(const AccessibleName &row, Language language)
{
    return utf8::toQString(language == Language::Italian ? row.italian : row.english);
}

} // namespace lang
