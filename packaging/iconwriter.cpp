// SPDX-License-Identifier: MIT
// Writes the program's icon into an icon theme folder, one PNG per size, for installing:
//   iconwriter <theme folder>   gives <theme folder>/<N>x<N>/apps/pegrail.png
// The pictures come from the same drawing as the bar's window icon.
#include "art/artwork.h"

#include <QDir>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s THEME_FOLDER\n", argv[0]);
        return 2;
    }
    const QString theme = QString::fromLocal8Bit(argv[1]);
    for (const int size : {16, 32, 48, 64, 128, 256}) {
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(theme).arg(size);
        const QString file = folder + QStringLiteral("/pegrail.png");
        if (!QDir().mkpath(folder) || !Artwork::windowIconImage(size).save(file, "PNG")) {
            std::fprintf(stderr, "%s: cannot write %s\n", argv[0], qPrintable(file));
            return 1;
        }
    }
    return 0;
}
