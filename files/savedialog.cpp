#include "savedialog.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHeaderView>
#include <QMessageBox>
#include <QTreeView>

namespace files {

QString suggestedName(double frequency, QLatin1String suffix)
{
    // Fifteen digits give back the frequency as it was typed: 433.92, not 433.920000000000002.
    constexpr int kTypedDigits = 15;
    return QStringLiteral("discone-%1MHz.%2")
        .arg(QString::number(frequency, 'g', kTypedDigits), suffix);
}

namespace {

// Qt's own dialog opens at a size that clips the longer column names of some languages
// ("Dimensione", "Data di modifica"); the system's dialogs have no such view and keep their size.
void widenForItsColumns(QFileDialog &dialog)
{
    constexpr int kCharacters = 130;
    constexpr int kLines = 26;
    const QFontMetrics metrics(dialog.font());
    dialog.resize(dialog.sizeHint().expandedTo(
        QSize(metrics.averageCharWidth() * kCharacters, metrics.height() * kLines)));
    if (auto *const view = dialog.findChild<QTreeView *>()) {
        for (int column = 1; column < view->header()->count(); ++column)
            view->header()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    }
}

} // namespace

QString askSavePath(QWidget *parent, const QString &caption, const QString &suggested,
                    const QString &filter, QLatin1String suffix)
{
    QFileDialog dialog(parent, caption, suggested, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(suffix);
    widenForItsColumns(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    const QString chosen = dialog.selectedFiles().constFirst();
    const QString ending = QStringLiteral(".") + suffix;
    if (chosen.endsWith(ending, Qt::CaseInsensitive))
        return chosen;
    const QString path = chosen + ending;
    if (!QFileInfo::exists(path))
        return path;
    // The dialog's own question, from Qt's catalog of the interface language.
    const QString question =
        QCoreApplication::translate("QFileDialog", "%1 already exists.\nDo you want to replace it?")
            .arg(QFileInfo(path).fileName());
    return QMessageBox::warning(parent, dialog.windowTitle(), question,
                                QMessageBox::Yes | QMessageBox::No,
                                QMessageBox::No) == QMessageBox::Yes
               ? path
               : QString();
}

} // namespace files
