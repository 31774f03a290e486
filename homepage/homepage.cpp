#include "homepage.h"

#include "site.h"
#include "utf8.h"

#include <QDesktopServices>

namespace homepage {

QUrl address()
{
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    url.setHost(utf8::toQString(site::kHostName));
    url.setPath(QStringLiteral("/"));
    return url;
}

void open()
{
    QDesktopServices::openUrl(address());
}

} // namespace homepage
