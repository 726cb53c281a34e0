// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// What a button shows: the picture it takes its icon from and its hint.
struct ButtonFace {
    enum class Source {
        Blank,     // no picture
        Program,   // the icon of the program or document at picture
        GroupIcon, // the picture file at picture
    };

    // The hints of a button without an icon: at start and after "Delete Group Icon", and after
    // its position 1 was deleted.
    static constexpr char DefaultHint[] = "Right Click for Menu.\rOr Drag & Drop.";
    static constexpr char DeletedHint[] = "Right Click for Menu.\rOr Drag & Drop...";

    Source source = Source::Blank;
    QString picture;
    QString hint = QString::fromLatin1(DefaultHint);

    static ButtonFace blank(const QString& hint) { return {Source::Blank, {}, hint}; }
    static ButtonFace program(const QString& path) { return {Source::Program, path, path}; }
    static ButtonFace groupIcon(const QString& picture, const QString& name)
    {
        return {Source::GroupIcon, picture, name};
    }

    friend bool operator==(const ButtonFace&, const ButtonFace&) = default;
};
