// SPDX-License-Identifier: MIT
#pragma once

#include <QPixmap>
#include <QString>

#include <stdexcept>

// File icons as the desktop shows them. A theme is asked at the screen's pixel ratio, so that its
// own larger picture fills the face where it has one. Files are stat'ed, opened and typed by
// their names' bytes (fileNameBytes), so a name that is not UTF-8 shows its face too.

// Raised when a picture file cannot be loaded; the message names the file and the reason.
class PictureError : public std::runtime_error {
public:
    explicit PictureError(const QString& message);
};

// Icons are 16 by 16 logical pixels, drawn at the screen's pixel ratio so they stay sharp.
inline constexpr int IconSize = 16;

// Makes theme icons findable with no desktop environment (and under the offscreen platform):
// the installed hicolor and Adwaita themes serve as fallback. Call once after the application
// object exists.
void setUpIconThemes();

// The icon of a file as the desktop shows it, 16 by 16 at the given pixel ratio:
// a desktop entry's Icon (looked up in the theme and its fallbacks, then as a PNG, SVG or XPM
// picture in the pixmaps folders of $XDG_DATA_DIRS and /usr/share/pixmaps); a picture file's own picture; an
// executable's desktop entry icon, else the theme icon of its name, else the theme's icon for executables; anything
// else the theme's icon for its type, else the generic icon. A missing file gives a null pixmap.
QPixmap fileIcon16(const QString& path, qreal devicePixelRatio);

// A picture file (any format Qt reads: ICO, PNG, SVG, XPM, BMP, ...) scaled to 16 by 16.
// Raises PictureError when the file is missing, damaged or not a picture.
QPixmap pictureIcon16(const QString& path, qreal devicePixelRatio);
