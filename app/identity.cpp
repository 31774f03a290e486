#include "identity.h"

#include "site.h"
#include "utf8.h"
#include "version.h"

#include <QGuiApplication>

namespace identity {
namespace {

// The name of the desktop entry, and of the icon that the desktop shows for the program.
constexpr char kDesktopId[] = "example.arvenzo.Discone";

} // namespace

void describeApplication()
{
    QCoreApplication::setApplicationName(QStringLiteral("discone"));
    QCoreApplication::setOrganizationName(QStringLiteral("Arvenzo"));
    QCoreApplication::setOrganizationDomain(utf8::toQString(site::kDomainName));
    QCoreApplication::setApplicationVersion(QStringLiteral(DISCONE_VERSION_TEXT));
    // Lets a Wayland desktop match the window to its desktop entry and icon.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kDesktopId));
}

} // namespace identity
