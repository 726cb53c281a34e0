// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// The programs run under the pseudo-translation (every translated text in brackets), and what a
// window shows read back, so that a text which bypasses translation stands out.
namespace PseudoTranslation {

// Installs the pseudo-translation made at build time (its path given); false when it is missing.
bool install(const QString& path);

// Every text the widget and its children show or say: window titles, labels, buttons, hints,
// accessible names and descriptions, menu items, list lines, text fields, file dialogs' filters;
// each as "<object name>: <text>" (the text after the first ": ").
QStringList textsOf(const QWidget* root);

// The parts of a text that came through no translation: what stands outside the brackets, less
// the values given (paths, names), a hint's markup and a file dialog's patterns; empty when all
// was translated.
QString untranslatedPart(const QString& text, const QStringList& values = {});

// Of texts as textsOf gives them ("<object name>: <text>"), those with an untranslated part,
// each once.
QStringList untranslatedTexts(const QStringList& texts, const QStringList& values = {});

} // namespace PseudoTranslation
