// SPDX-License-Identifier: MIT
#include "common/pathparts.h"

#include "common/filenames.h"

#include <climits>
#include <unistd.h>

QString ownProgramPath()
{
    char buffer[PATH_MAX + 1];
    // readlink writes no terminating NUL, so the returned length alone marks where the path ends.
    const ssize_t length = ::readlink("/proc/self/exe", buffer, PATH_MAX);
    if (length <= 0)
        return {};
    return fileNameText(QByteArrayView(buffer, length));
}

QString folderOf(const QString& path)
{
    // Without a separator lastIndexOf gives -1, and left(0) is the empty text.
    return path.left(path.lastIndexOf(QLatin1Char('/')) + 1);
}
