#include "savedialog.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace files {

QString suggestedName(double frequency, QLatin1String suffix)
{
    // Fifteen digits give back the frequency as it was typed: 433.92, not 433.920000000000002.
    constexpr int kTypedDigits = 15;
    return QStringLiteral("discone-%1MHz.%2")
        .arg(QString::number(frequency, 'g', kTypedDigits), suffix);
}

QString askSavePath(QWidget *parent, const QString &caption, const QString &suggested,
                    const QString &filter, QLatin1String suffix)
{
    QFileDialog dialog(parent, caption, suggested, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(suffix);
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
