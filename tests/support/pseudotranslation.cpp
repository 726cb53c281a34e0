// SPDX-License-Identifier: MIT
#include "support/pseudotranslation.h"

#include "common/hint.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QCoreApplication>
#include <QFileDialog>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTranslator>

namespace PseudoTranslation {

// Loads a translation and lists the texts of a widget tree, then picks out those with letters
// outside square brackets. textsOf() gathers through addWidget(), which puts the object name
// before each text. untranslatedTexts() takes that list, cuts the name off again and lets
// untranslatedPart() judge the rest, so both sides depend on the same ": " separator.
bool install(const QString& path)
{
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(path)) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

namespace {

void addMenu(const QMenu* menu, QStringList& texts)
{
    for (const QAction* action : menu->actions()) {
        if (action->isSeparator())
            continue;
        // An action that opens a submenu adds its own text first, then the submenu's items follow
        // by recursion.
        texts.append(action->objectName() + QStringLiteral(": ") + action->text());
        if (action->menu())
            addMenu(action->menu(), texts);
    }
}

void addWidget(const QWidget* widget, QStringList& texts)
{
    const QString name = widget->objectName() + QStringLiteral(": ");
    const auto add = [&](const QString& text) {
        if (!text.isEmpty())
            texts.append(name + text);
    };
    // A title set on a child widget is not shown, so only windows give theirs.
    if (widget->isWindow())
        add(widget->windowTitle());
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        add(label->text());
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        add(button->text());
    if (const auto* text = qobject_cast<const QPlainTextEdit*>(widget))
        add(text->toPlainText());
    if (const auto* list = qobject_cast<const QListWidget*>(widget))
        for (int row = 0; row < list->count(); ++row)
            add(list->item(row)->text());
    if (const auto* menu = qobject_cast<const QMenu*>(widget))
        addMenu(menu, texts);
    if (const auto* files = qobject_cast<const QFileDialog*>(widget))
        for (const QString& filter : files->nameFilters())
            add(filter);
    add(hintOf(widget));
    add(widget->accessibleName());
    add(widget->accessibleDescription());
    // The interface can repeat a text read above; such repeats stay in the list until
    // untranslatedTexts() drops them.
    if (QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(const_cast<QWidget*>(widget))) {
        add(accessible->text(QAccessible::Name));
        add(accessible->text(QAccessible::Description));
    }
}

} // namespace

QStringList textsOf(const QWidget* root)
{
    QStringList texts;
    addWidget(root, texts);
    // A file dialog's own widgets are Qt's, translated by Qt: only what the program set on it.
    if (qobject_cast<const QFileDialog*>(root))
        return texts;
    // The root's own window only: a dialog made for it is read when it shows.
    for (const QWidget* child : root->findChildren<QWidget*>())
        if (child->window() == root->window())
            addWidget(child, texts);
    return texts;
}

QString untranslatedPart(const QString& text, const QStringList& values)
{
    QString outside;
    // Counts open brackets, so nested ones stay inside: "[Open [all]] now" leaves " now". A
    // closing bracket with none open is kept as outside text.
    int depth = 0;
    for (const QChar c : text) {
        if (c == QLatin1Char('['))
            ++depth;
        else if (c == QLatin1Char(']') && depth > 0)
            --depth;
        else if (depth == 0)
            outside += c;
    }
    // Values go before the markup and the patterns, while a value that holds such characters can
    // still match whole.
    for (const QString& value : values)
        outside.remove(value);
    // A hint is marked up for its tooltip; the markup is no text.
    static const QRegularExpression markup(QStringLiteral("<[^>]*>"));
    outside.remove(markup);
    // A filter such as "[Pictures] (*.png *.bmp)" keeps its pattern outside the brackets; without
    // this its suffixes would count as untranslated words.
    static const QRegularExpression patterns(QStringLiteral("\\(\\*[^)]*\\)"));
    outside.remove(patterns);
    // Two ASCII letters in a row make a word, so "[Size] 5 x 7" passes although the x stands
    // outside.
    static const QRegularExpression letters(QStringLiteral("[A-Za-z]{2,}"));
    return outside.contains(letters) ? outside.trimmed() : QString();
}

QStringList untranslatedTexts(const QStringList& texts, const QStringList& values)
{
    QStringList untranslated;
    // Everything after the first separator is kept, later ones included: "box: [Error]: disk" is
    // judged as "[Error]: disk".
    for (const QString& text : texts)
        if (!untranslatedPart(text.section(QStringLiteral(": "), 1), values).isEmpty())
            untranslated.append(text);
    untranslated.removeDuplicates();
    return untranslated;
}

} // namespace PseudoTranslation
