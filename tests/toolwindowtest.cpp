#include "toolwindowtest.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMap>
#include <QTimer>

namespace toolwindowtest {
namespace {

// The letter after a single '&', lower case; none where the text has no mnemonic.
QChar mnemonic(const QString &text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        if (text[i + 1] != QLatin1Char('&'))
            return text[i + 1].toLower();
        ++i; // "&&" is an ampersand shown as it is
    }
    return {};
}

} // namespace

void answering(const std::function<void(QDialog *)> &answer, const std::function<void()> &action)
{
    QTimer watch;
    watch.setInterval(10);
    QObject::connect(&watch, &QTimer::timeout, &watch, [&answer] {
        for (QWidget *const window : QApplication::topLevelWidgets())
            if (auto *const dialog = qobject_cast<QDialog *>(window); dialog && dialog->isVisible())
                answer(dialog);
    });
    watch.start();
    action();
}

QStringList sharedMnemonics(const QWidget &window)
{
    QMap<QChar, QStringList> texts;
    for (const QAbstractButton *const button : window.findChildren<QAbstractButton *>())
        if (const QChar letter = mnemonic(button->text()); !letter.isNull())
            texts[letter] << button->text();
    // A label's mnemonic is there only when it names the box it leads to.
    for (const QLabel *const label : window.findChildren<QLabel *>())
        if (const QChar letter = mnemonic(label->text()); !letter.isNull() && label->buddy())
            texts[letter] << label->text();
    QStringList shared;
    for (auto it = texts.cbegin(); it != texts.cend(); ++it)
        if (it.value().size() > 1)
            shared << it.key() + QStringLiteral(": ") + it.value().join(QStringLiteral(", "));
    return shared;
}

} // namespace toolwindowtest
