#include "qtcatalog.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace lang {
namespace {

// The file dialog's Type column, which Qt 6 asks for in a context that Qt's Italian catalog of
// Debian 12 lacks (it holds the texts under QFileDialog, where Qt 5 asked). The program's own
// catalogs carry them for lupdate to keep, and Qt finds them there: a translation is looked for
// in every catalog installed.
struct QtText {
    const char *source;
    const char *disambiguation;
};
[[maybe_unused]] constexpr QtText kFileTypes[] = {
    QT_TRANSLATE_NOOP3("QAbstractFileIconProvider", "Drive", ""),
    QT_TRANSLATE_NOOP3("QAbstractFileIconProvider", "File", ""),
    QT_TRANSLATE_NOOP3("QAbstractFileIconProvider", "File Folder", "Match Windows Explorer"),
    QT_TRANSLATE_NOOP3("QAbstractFileIconProvider", "Folder", "All other platforms"),
    QT_TRANSLATE_NOOP3("QAbstractFileIconProvider", "Shortcut", "All other platforms"),
    QT_TRANSLATE_NOOP3("QAbstractFileIconProvider", "Unknown", ""),
};

QString catalogFolder()
{
#ifdef DISCONE_EMBEDDED_QT_CATALOG
    return QStringLiteral(":/lang");
#else
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
#endif
}

} // namespace

QtCatalog::~QtCatalog()
{
    follow(Language::English);
}

void QtCatalog::follow(Language language)
{
    if (m_installed) {
        QCoreApplication::removeTranslator(&m_catalog);
        m_installed = false;
    }
    // Qt's texts are English without a catalog. Where the system lacks a language's, they stay
    // in English; the program's own are unaffected.
    if (language == Language::English ||
        !m_catalog.load(QStringLiteral("qtbase_") + code(language), catalogFolder()))
        return;
    m_installed = QCoreApplication::installTranslator(&m_catalog);
}

} // namespace lang
