#include "homepage.h"

#include "site.h"

#include <QDesktopServices>

namespace homepage {

QUrl address()
{
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    url.setHost(QString::fromLatin1(site::kHostName.data(),
                                    static_cast<qsizetype>(site::kHostName.size())));
    url.setPath(QStringLiteral("/"));
    return url;
}

void open()
{
    QDesktopServices::openUrl(address());
}

} // namespace homepage
