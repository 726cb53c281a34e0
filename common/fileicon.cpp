// SPDX-License-Identifier: MIT
// GLib first: its headers use words that Qt would otherwise turn into macros.
#include <glib.h>

#include "common/fileicon.h"

#include "common/filenames.h"
#include "common/programicons.h"
#include "common/visibletext.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QIcon>
#include <QImageReader>
#include <QMimeDatabase>
#include <QPainter>
#include <QStandardPaths>
#include <QStyle>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <memory>
#include <optional>

PictureError::PictureError(const QString& message)
    : std::runtime_error(message.toStdString())
{
}

namespace {

// Files are found by their names' bytes (fileNameBytes): QFileInfo and QFile encode a name that
// is not UTF-8 into one that names no file.

// Opens a regular file for reading, never blocking (a pipe without a writer would). False, with
// errno set, when it is none.
bool openRegular(QFile& file, const QString& path)
{
    const int fd = ::open(fileNameBytes(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return false;
    struct stat info { };
    const int statted = ::fstat(fd, &info);
    if (statted != 0 || !S_ISREG(info.st_mode)) {
        const int saved = statted != 0 ? errno : EINVAL;
        ::close(fd);
        errno = saved;
        return false;
    }
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        errno = EIO;
        return false;
    }
    return true;
}

// The file's type as QMimeDatabase::mimeTypeForFile finds it, by kind, name and content; only
// a regular file is read.
QMimeType typeOf(const QString& path, const struct stat& info)
{
    static const QMimeDatabase mimeDatabase;
    const char* special = S_ISDIR(info.st_mode) ? "inode/directory"
        : S_ISCHR(info.st_mode)                 ? "inode/chardevice"
        : S_ISBLK(info.st_mode)                 ? "inode/blockdevice"
        : S_ISFIFO(info.st_mode)                ? "inode/fifo"
        : S_ISSOCK(info.st_mode)                ? "inode/socket"
                                                : nullptr;
    if (special)
        return mimeDatabase.mimeTypeForName(QLatin1String(special));
    QFile file;
    if (!openRegular(file, path))
        return mimeDatabase.mimeTypeForFile(path, QMimeDatabase::MatchExtension);
    return mimeDatabase.mimeTypeForFileNameAndData(path, &file);
}

int physicalSize(qreal dpr)
{
    return qMax(1, qRound(IconSize * dpr));
}

// Centres a picture on a transparent square of the icon's size, keeping its aspect ratio.
QPixmap squareIcon(const QImage& picture, qreal dpr)
{
    const int side = physicalSize(dpr);
    QImage image = picture;
    // Laid out in device pixels: a picture that carries a pixel ratio of its own (a theme
    // icon drawn for a 2x screen) would otherwise shrink into the square's corner.
    image.setDevicePixelRatio(1.0);
    if (qMax(image.width(), image.height()) != side)
        image = image.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QImage square(side, side, QImage::Format_ARGB32_Premultiplied);
    square.fill(Qt::transparent);
    {
        QPainter painter(&square);
        painter.drawImage((side - image.width()) / 2, (side - image.height()) / 2, image);
    }
    QPixmap pixmap = QPixmap::fromImage(square);
    pixmap.setDevicePixelRatio(dpr);
    return pixmap;
}

QPixmap iconPixmap(const QIcon& icon, qreal dpr)
{
    if (icon.isNull())
        return {};
    // Asked for at the screen's pixel ratio, so that a theme picks its own larger picture
    // (32 by 32 for a 16 by 16 icon at 2x) instead of one scaled up from 16 by 16.
    const QPixmap pixmap = icon.pixmap(QSize(IconSize, IconSize), dpr);
    if (pixmap.isNull())
        return {};
    return squareIcon(pixmap.toImage(), dpr);
}

QPixmap themeIcon(const QString& name, qreal dpr)
{
    if (name.isEmpty() || !QIcon::hasThemeIcon(name))
        return {};
    return iconPixmap(QIcon::fromTheme(name), dpr);
}

QPixmap pictureOrNothing(const QString& path, qreal dpr)
{
    try {
        return pictureIcon16(path, dpr);
    } catch (const PictureError&) {
        return {};
    }
}

// The extensions of icon pictures, in the order the icon theme rules try them.
const QStringList& iconExtensions()
{
    static const QStringList extensions{QStringLiteral("png"), QStringLiteral("svg"), QStringLiteral("xpm")};
    return extensions;
}

// Where pictures that belong to no theme lie: the pixmaps folder of each system data folder,
// and /usr/share/pixmaps in any case.
QStringList pixmapsFolders()
{
    QByteArray dataFolders = qgetenv("XDG_DATA_DIRS");
    if (dataFolders.isEmpty())
        dataFolders = "/usr/local/share:/usr/share";
    QStringList folders;
    for (const QByteArray& folder : dataFolders.split(':')) {
        // The base directory rules: a relative path is ignored.
        if (folder.startsWith('/'))
            folders.append(QDir::cleanPath(QFile::decodeName(folder) + QStringLiteral("/pixmaps")));
    }
    folders.append(QStringLiteral("/usr/share/pixmaps"));
    folders.removeDuplicates();
    return folders;
}

// The last step of the icon theme rules, when no theme has the icon: a picture of the name in
// a pixmaps folder (an old program's "xterm-color_48x48.xpm").
QPixmap unthemedIcon(const QString& name, qreal dpr)
{
    // A name, never a path: it must not lead out of the folder.
    if (name.contains(QLatin1Char('/')))
        return {};
    for (const QString& folder : pixmapsFolders()) {
        for (const QString& extension : iconExtensions()) {
            const QString picture = folder + QLatin1Char('/') + name + QLatin1Char('.') + extension;
            if (!QFileInfo::exists(picture))
                continue;
            const QPixmap pixmap = pictureOrNothing(picture, dpr);
            if (!pixmap.isNull())
                return pixmap;
        }
    }
    return {};
}

// A theme name or a picture path, as a desktop entry's Icon holds it.
QPixmap namedIcon(const QString& name, qreal dpr)
{
    if (name.isEmpty())
        return {};
    if (QDir::isAbsolutePath(name))
        return pictureOrNothing(name, dpr);
    // Old entries name the picture file of an icon ("app.png"); the icon is its base name.
    const QString suffix = QFileInfo(name).suffix().toLower();
    const QString iconName = iconExtensions().contains(suffix) ? name.chopped(suffix.size() + 1) : name;
    QPixmap pixmap = themeIcon(name, dpr);
    if (pixmap.isNull() && iconName != name)
        pixmap = themeIcon(iconName, dpr);
    if (pixmap.isNull())
        pixmap = unthemedIcon(iconName, dpr);
    return pixmap;
}

QString desktopEntryIconName(const QString& path)
{
    std::unique_ptr<GKeyFile, decltype(&g_key_file_free)> keys(g_key_file_new(), &g_key_file_free);
    if (!g_key_file_load_from_file(keys.get(), fileNameBytes(path).constData(), G_KEY_FILE_NONE, nullptr))
        return {};
    gchar* icon = g_key_file_get_locale_string(keys.get(), G_KEY_FILE_DESKTOP_GROUP, G_KEY_FILE_DESKTOP_KEY_ICON,
                                               nullptr, nullptr);
    const QString name = QString::fromUtf8(icon).trimmed();
    g_free(icon);
    return name;
}

// Which installed desktop entry runs which program: read once, on the first executable asked
// about, so that a bar without executables never scans the entries.
const QHash<QString, QString>& iconsOfPrograms()
{
    static const QHash<QString, QString> icons
        = iconsOfInstalledPrograms(QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation));
    return icons;
}

QPixmap executableIcon(const QString& path, qreal dpr)
{
    QPixmap pixmap = namedIcon(iconsOfPrograms().value(canonicalFileName(path)), dpr);
    const QString fileName = path.sliced(path.lastIndexOf(QLatin1Char('/')) + 1);
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    if (pixmap.isNull())
        pixmap = themeIcon(fileName, dpr);
    if (pixmap.isNull() && dot > 0)
        pixmap = themeIcon(fileName.first(dot), dpr);
    if (pixmap.isNull())
        pixmap = themeIcon(QStringLiteral("application-x-executable"), dpr);
    return pixmap;
}

QPixmap typeIcon(bool isDir, const QMimeType& type, qreal dpr)
{
    // A folder shows as the file manager shows it, not as the type's "inode-directory".
    QPixmap pixmap = isDir ? themeIcon(QStringLiteral("folder"), dpr) : QPixmap();
    if (pixmap.isNull())
        pixmap = themeIcon(type.iconName(), dpr);
    if (pixmap.isNull())
        pixmap = themeIcon(type.genericIconName(), dpr);
    if (pixmap.isNull())
        pixmap = themeIcon(isDir ? QStringLiteral("folder") : QStringLiteral("text-x-generic"), dpr);
    if (pixmap.isNull())
        pixmap = themeIcon(QStringLiteral("unknown"), dpr);
    if (pixmap.isNull() && QApplication::style()) {
        // No icon theme at all: the style's own pictures.
        pixmap = iconPixmap(QApplication::style()->standardIcon(isDir ? QStyle::SP_DirIcon : QStyle::SP_FileIcon), dpr);
    }
    return pixmap;
}

// The ICO image whose size fits the icon best: the smallest that is at least as large, else
// the largest.
void pickBestImage(QImageReader& reader, int side)
{
    if (reader.imageCount() <= 1)
        return;
    int best = -1;
    int bestSide = 0;
    for (int index = 0; index < reader.imageCount(); ++index) {
        if (!reader.jumpToImage(index))
            continue;
        const QSize size = reader.size();
        const int candidate = qMax(size.width(), size.height());
        const bool fits = candidate >= side;
        const bool bestFits = bestSide >= side;
        if (best < 0 || (fits && (!bestFits || candidate < bestSide)) || (!fits && !bestFits && candidate > bestSide)) {
            best = index;
            bestSide = candidate;
        }
    }
    reader.jumpToImage(qMax(best, 0));
}

// Why a path names no file whose picture could be read, or the empty text.
QString whyNotAPictureFile(const QString& path)
{
    // The system would read the name only up to the NUL, and load another picture.
    if (path.contains(QChar(0)))
        return QCoreApplication::translate("FileIcon", "the name holds a NUL byte, which no file name can hold");
    struct stat info { };
    if (::stat(fileNameBytes(path).constData(), &info) != 0) {
        if (errno == ENAMETOOLONG)
            return QCoreApplication::translate("FileIcon", "the path is too long");
        return QString::fromLocal8Bit(std::strerror(errno));
    }
    if (S_ISDIR(info.st_mode))
        return QCoreApplication::translate("FileIcon", "it is a folder");
    if (!S_ISREG(info.st_mode))
        return QCoreApplication::translate("FileIcon", "it is not a regular file");
    return {};
}

} // namespace

void setUpIconThemes()
{
    // Where themes live: the user's and the system's data folders. The offscreen platform
    // knows none of them, and the xcb platform with no desktop environment misses the user's.
    QStringList paths = QIcon::themeSearchPaths();
    QStringList wanted{QDir::homePath() + QLatin1String("/.icons")};
    wanted += QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, QStringLiteral("icons"),
                                        QStandardPaths::LocateDirectory);
    wanted.append(QStringLiteral("/usr/share/icons"));
    for (const QString& path : std::as_const(wanted)) {
        const QString clean = QDir::cleanPath(path);
        if (QFileInfo(clean).isDir() && !paths.contains(clean) && !paths.contains(clean + QLatin1Char('/')))
            paths.append(clean);
    }
    QIcon::setThemeSearchPaths(paths);

    QStringList fallbackPaths = QIcon::fallbackSearchPaths();
    const QString pixmaps = QStringLiteral("/usr/share/pixmaps");
    if (QFileInfo(pixmaps).isDir() && !fallbackPaths.contains(pixmaps)) {
        fallbackPaths.append(pixmaps);
        QIcon::setFallbackSearchPaths(fallbackPaths);
    }

    // With no desktop environment the theme is "hicolor" (xcb) or none (offscreen): hicolor
    // first, then Adwaita, which holds the icons for types and executables.
    if (QIcon::themeName().isEmpty())
        QIcon::setThemeName(QStringLiteral("hicolor"));
    if (QIcon::fallbackThemeName().isEmpty() || QIcon::fallbackThemeName() == QLatin1String("hicolor"))
        QIcon::setFallbackThemeName(QStringLiteral("Adwaita"));
}

QPixmap fileIcon16(const QString& path, qreal devicePixelRatio)
{
    const qreal dpr = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    struct stat info { };
    if (path.isEmpty() || ::stat(fileNameBytes(path).constData(), &info) != 0)
        return {};
    const bool isFile = S_ISREG(info.st_mode);
    const bool isDir = S_ISDIR(info.st_mode);
    const QMimeType type = typeOf(path, info);

    if (isFile && type.inherits(QStringLiteral("application/x-desktop"))) {
        // An entry without a usable Icon shows as an entry, even when marked executable.
        QPixmap pixmap = namedIcon(desktopEntryIconName(path), dpr);
        return pixmap.isNull() ? typeIcon(isDir, type, dpr) : pixmap;
    }
    if (isFile && type.name().startsWith(QLatin1String("image/"))) {
        try {
            return pictureIcon16(path, dpr);
        } catch (const PictureError&) {
            // A damaged picture shows as its type.
        }
    }
    if (isFile && ::access(fileNameBytes(path).constData(), X_OK) == 0) {
        QPixmap pixmap = executableIcon(path, dpr);
        if (!pixmap.isNull())
            return pixmap;
    }
    return typeIcon(isDir, type, dpr);
}

QPixmap pictureIcon16(const QString& path, qreal devicePixelRatio)
{
    const qreal dpr = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    const int side = physicalSize(dpr);
    // Only a regular file is read: a pipe would block the reader for good.
    const QString notReadable = whyNotAPictureFile(path);
    if (!notReadable.isEmpty())
        throw PictureError(QCoreApplication::translate("FileIcon", "Cannot load the picture \"%1\": %2")
                               .arg(Messages::quoted(path), notReadable));
    QFile file;
    if (!openRegular(file, path))
        throw PictureError(QCoreApplication::translate("FileIcon", "Cannot load the picture \"%1\": %2")
                               .arg(Messages::quoted(path), QString::fromLocal8Bit(std::strerror(errno))));
    QImageReader reader(&file);
    // Read from the open file, its format found from its content, as a reader given the name
    // finds it when the suffix names another.
    pickBestImage(reader, side);
    // A drawing (SVG) is rendered at the icon's size rather than scaled afterwards.
    if (reader.format().startsWith("svg") && reader.supportsOption(QImageIOHandler::ScaledSize)) {
        const QSize size = reader.size();
        if (size.isValid() && !size.isEmpty())
            reader.setScaledSize(size.scaled(side, side, Qt::KeepAspectRatio));
    }
    const QImage image = reader.read();
    if (image.isNull())
        throw PictureError(QCoreApplication::translate("FileIcon", "Cannot load the picture \"%1\": %2")
                               .arg(Messages::quoted(path), Messages::quoted(reader.errorString())));
    return squareIcon(image, dpr);
}
