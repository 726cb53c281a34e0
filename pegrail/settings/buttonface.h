// SPDX-License-Identifier: MIT
#pragma once

#include <QCoreApplication>
#include <QString>

// What a button shows: the picture it takes its icon from and its hint.
struct ButtonFace {
    enum class Source {
        Blank, // no picture
        Program, // the icon of the program or document at picture
        GroupIcon, // the picture file at picture
    };

    // The hints of a button without an icon, in the user's language: at start and after "Delete
    // Group Icon", and after its position 1 was deleted.
    static QString defaultHint()
    {
        return QCoreApplication::translate("ButtonFace", "Right Click for Menu.\rOr Drag & Drop.");
    }
    static QString deletedHint()
    {
        return QCoreApplication::translate("ButtonFace", "Right Click for Menu.\rOr Drag & Drop...");
    }

    Source source = Source::Blank;
    QString picture;
    QString hint = defaultHint();

    static ButtonFace blank(const QString& hint) { return {Source::Blank, {}, hint}; }
    static ButtonFace program(const QString& path) { return {Source::Program, path, path}; }
    static ButtonFace groupIcon(const QString& picture, const QString& name)
    {
        return {Source::GroupIcon, picture, name};
    }

    friend bool operator==(const ButtonFace&, const ButtonFace&) = default;
};
