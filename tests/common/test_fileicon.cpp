// SPDX-License-Identifier: MIT
#include "common/fileicon.h"
#include "common/filenames.h"
#include "common/programicons.h"
#include "support/tempsettings.h"
#include "support/testfiles.h"
#include "support/testmain.h"

#include <QBuffer>
#include <QColorSpace>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QStandardPaths>
#include <QTest>

#include <filesystem>

#include <sys/stat.h>

namespace {

// Checks the 16-pixel icons that fileIcon16 and pictureIcon16 give for desktop entries, programs,
// pictures, documents and folders, largely by making sources of one solid colour and reading back
// single pixels. initTestCase builds a temporary tree, puts it into the XDG data variables and
// then sets up the icon themes. The tests reach that tree through path(), and several data
// functions add files of their own to it. Where a theme icon is expected, the pixels are compared
// with those QIcon gives for the same name.
QImage filled(QSize size, QColor colour)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

QByteArray encoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

QByteArray pngOf(const QImage& image)
{
    return encoded(image, "PNG");
}

// Writes the lowest size bytes of the value, least significant first: 32 in two bytes becomes 0x20
// 0x00. Higher bytes are dropped, so the size has to be large enough for the value.
void appendLittleEndian(QByteArray& bytes, quint32 value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes.append(char((value >> (8 * i)) & 0xff));
}

// An ICO file holding the given pictures as PNG images, in that order.
QByteArray icoOf(const QList<QImage>& images)
{
    QByteArray bytes;
    // The ICO header takes six bytes: a reserved zero, type 1 for icons, and the number of images.
    appendLittleEndian(bytes, 0, 2);
    appendLittleEndian(bytes, 1, 2);
    appendLittleEndian(bytes, quint32(images.size()), 2);
    QList<QByteArray> pngs;
    for (const QImage& image : images)
        pngs.append(pngOf(image));
    // Picture data begins after the header and one 16-byte directory entry per image: with four
    // images at 6 + 16 * 4 = 70. Each entry then moves the offset on by its PNG's size, so the
    // PNGs must be appended in the order of the directory.
    quint32 offset = 6 + 16 * quint32(images.size());
    for (int i = 0; i < images.size(); ++i) {
        // A directory entry has a single byte for each side, in which 0 means 256; the remainder
        // gives just that.
        bytes.append(char(images[i].width() % 256));
        bytes.append(char(images[i].height() % 256));
        // The number of palette colours, none here, and a reserved byte; after them come one
        // colour plane and 32 bits per pixel.
        bytes.append('\0');
        bytes.append('\0');
        appendLittleEndian(bytes, 1, 2);
        appendLittleEndian(bytes, 32, 2);
        appendLittleEndian(bytes, quint32(pngs[i].size()), 4);
        appendLittleEndian(bytes, offset, 4);
        offset += quint32(pngs[i].size());
    }
    for (const QByteArray& png : pngs)
        bytes += png;
    return bytes;
}

QColor pixelAt(const QPixmap& pixmap, double x, double y)
{
    // In logical pixels, as the icon is laid out.
    const qreal dpr = pixmap.devicePixelRatio();
    // QImage counts device pixels, so the logical point is scaled first: at a ratio of 2, (8, 2)
    // reads the pixel at (16, 4).
    return pixmap.toImage().pixelColor(int(x * dpr), int(y * dpr));
}

// What the screen shows of a picture: its pixels, premultiplied, whatever colour space the
// picture's file carried (Adwaita's pictures name sRGB from Qt 6.8 on; a redrawn icon names none).
QImage shownPixels(const QPixmap& pixmap)
{
    // In the premultiplied format fully transparent pixels become equal whatever colour they held,
    // so invisible differences do not fail a comparison.
    QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    image.setColorSpace(QColorSpace());
    image.setDevicePixelRatio(1);
    return image;
}

} // namespace

class TestFileIcon : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();

    void desktopEntryShowsItsIcon_data();
    void desktopEntryShowsItsIcon();
    void executableShowsIconOfItsEntry();
    void installedEntriesNameProgramsIcons_data();
    void installedEntriesNameProgramsIcons();
    void pictureShowsItself_data();
    void pictureShowsItself();
    void icoPicksBestFittingImage_data();
    void icoPicksBestFittingImage();
    void unreadablePictureRaises_data();
    void unreadablePictureRaises();
    void documentShowsThemeIcon_data();
    void documentShowsThemeIcon();
    void missingFileHasNoIcon();
    void nameThatIsNotUtf8ShowsItsFace_data();
    void nameThatIsNotUtf8ShowsItsFace();

private:
    QString path(const QString& name) const { return root_.filePath(name); }

    // Shared by all tests of the run, so files written for one are still there for the next. A
    // name used twice needs the same content each time, as notes.txt and damaged.png have, or must
    // be rewritten before each use, as entry.desktop is.
    TempSettings root_;
};

// Qt Test runs this once, ahead of the data functions and tests. The variables are set and the
// files written before setUpIconThemes(), so that the lookups that follow find the temporary tree.
void TestFileIcon::initTestCase()
{
    // A theme icon of our own, and a desktop entry that runs one of our programs.
    qputenv("XDG_DATA_HOME", QFile::encodeName(path(QStringLiteral("data"))));
    // A data folder of the system's whose pixmaps folder holds pictures of no theme.
    const QByteArray systemData = qEnvironmentVariableIsEmpty("XDG_DATA_DIRS")
        ? QByteArray("/usr/local/share:/usr/share")
        : qgetenv("XDG_DATA_DIRS");
    // The XDG specification gives an unset or empty variable the two default folders used above.
    // Once a folder is put in front the variable is no longer empty, so the defaults have to be
    // spelled out to stay in the search.
    qputenv("XDG_DATA_DIRS", QFile::encodeName(path(QStringLiteral("shared"))) + ':' + systemData);
    // The size belongs to the icon's name here: the XPM row asks for the name with _48x48 and must
    // find this file.
    writeFile(path(QStringLiteral("shared/pixmaps/pegrail-test-yellow_48x48.xpm")),
              encoded(filled(QSize(48, 48), Qt::yellow), "XPM"));
    writeFile(path(QStringLiteral("shared/pixmaps/pegrail-test-magenta.png")),
              pngOf(filled(QSize(32, 32), Qt::magenta)));
    writeFile(path(QStringLiteral("shared/pixmaps/pegrail-test-cyan.svg")),
              "<svg xmlns='http://www.w3.org/2000/svg' width='48' height='48'><rect width='48' height='48' "
              "fill='#00ffff'/></svg>");
    // hicolor is the theme that the icon theme specification has every lookup fall back to, so
    // this icon is found whichever theme is current.
    writeFile(path(QStringLiteral("data/icons/hicolor/16x16/apps/pegrail-test-blue.png")),
              pngOf(filled(QSize(16, 16), Qt::blue)));
    // These two lie in neither a theme nor a pixmaps folder, so an entry can reach them only by
    // their absolute path.
    writeFile(path(QStringLiteral("red.png")), pngOf(filled(QSize(16, 16), Qt::red)));
    writeFile(path(QStringLiteral("green.png")), pngOf(filled(QSize(16, 16), Qt::green)));
    const QString program = root_.writeScript(QStringLiteral("my-program"), "#!/bin/sh\n");
    // The field code %f is no part of the program and must not spoil the match. NoDisplay keeps an
    // entry out of menus, yet this one still has to lend its icon: my-program is expected to show
    // green.
    writeFile(path(QStringLiteral("data/applications/pegrail-test-program.desktop")),
              "[Desktop Entry]\nType=Application\nName=My program\nNoDisplay=true\nExec=" + QFile::encodeName(program)
                  + " %f\nIcon=" + QFile::encodeName(path(QStringLiteral("green.png"))) + "\n");
    // One that runs a program in a folder named in Latin-1, through a link whose name is UTF-8.
    const QString latin1Program = fileNameText(fileNameBytes(path(QStringLiteral("caf"))) + "\xe9/latin1-program");
    // A lone 0xE9 byte is not valid UTF-8, so the folder is made from the raw bytes with the
    // system call.
    QCOMPARE(::mkdir(fileNameBytes(path(QStringLiteral("caf"))) + "\xe9", 0755), 0);
    writeExecutable(latin1Program, "#!/bin/sh\n");
    QCOMPARE(::symlink(fileNameBytes(latin1Program).constData(),
                       QFile::encodeName(path(QStringLiteral("linked-program"))).constData()),
             0);
    // Exec names the link, while the test asks for the icon of the link's target, so the two match
    // only once the link is resolved. Red tells this entry from the green one of my-program.
    writeFile(path(QStringLiteral("data/applications/pegrail-test-linked.desktop")),
              "[Desktop Entry]\nType=Application\nName=Linked\nNoDisplay=true\nExec="
                  + QFile::encodeName(path(QStringLiteral("linked-program")))
                  + "\nIcon=" + QFile::encodeName(path(QStringLiteral("red.png"))) + "\n");
    setUpIconThemes();
}

void TestFileIcon::cleanupTestCase()
{
    // Qt's own removal cannot name the files that are not UTF-8.
    std::filesystem::remove_all(fileNameBytes(root_.folder()).toStdString());
}

void TestFileIcon::desktopEntryShowsItsIcon_data()
{
    // Kept as bytes because the value goes unchanged into the entry's Icon line, where a path
    // stands in the file system's encoding.
    QTest::addColumn<QByteArray>("icon");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("theme name") << QByteArray("pegrail-test-blue") << QColor(Qt::blue);
    // The file is found under its name without the suffix, so an entry that writes the suffix has
    // to lead to the same blue picture.
    QTest::newRow("theme name with suffix") << QByteArray("pegrail-test-blue.png") << QColor(Qt::blue);
    QTest::newRow("absolute path") << QFile::encodeName(path(QStringLiteral("red.png"))) << QColor(Qt::red);
    // In no theme, only in a pixmaps folder of a data folder, as many programs install theirs.
    QTest::newRow("pixmaps XPM") << QByteArray("pegrail-test-yellow_48x48") << QColor(Qt::yellow);
    QTest::newRow("pixmaps PNG") << QByteArray("pegrail-test-magenta") << QColor(Qt::magenta);
    QTest::newRow("pixmaps SVG") << QByteArray("pegrail-test-cyan") << QColor(Qt::cyan);
}

void TestFileIcon::desktopEntryShowsItsIcon()
{
    QFETCH(QByteArray, icon);
    QFETCH(QColor, colour);
    // The rows write one after another to this same path, so an icon remembered by path alone
    // could show the colour of an earlier row.
    const QString entry = path(QStringLiteral("entry.desktop"));
    writeFile(entry, "[Desktop Entry]\nType=Application\nName=Entry\nExec=true\nIcon=" + icon + "\n");
    const QPixmap pixmap = fileIcon16(entry, 1);
    QCOMPARE(pixmap.size(), QSize(16, 16));
    QCOMPARE(pixelAt(pixmap, 8, 8), colour);
}

void TestFileIcon::executableShowsIconOfItsEntry()
{
    // Here the way goes back from a program to the entry that runs it: green comes from the entry
    // with the plain path, red from the one that names a link.
    QCOMPARE(pixelAt(fileIcon16(path(QStringLiteral("my-program")), 1), 8, 8), QColor(Qt::green));
    QCOMPARE(
        pixelAt(fileIcon16(fileNameText(fileNameBytes(path(QStringLiteral("caf"))) + "\xe9/latin1-program"), 1), 8, 8),
        QColor(Qt::red));

    // No entry runs this one: the theme's icon for programs.
    const QString other = root_.writeScript(QStringLiteral("other-program"), "#!/bin/sh\n");
    const QPixmap pixmap = fileIcon16(other, 1);
    // If the theme lacked this icon, the expected pixmap would be null, and a null result from
    // fileIcon16 would pass as equal.
    QVERIFY(QIcon::hasThemeIcon(QStringLiteral("application-x-executable")));
    QCOMPARE(shownPixels(pixmap), shownPixels(QIcon::fromTheme(QStringLiteral("application-x-executable")).pixmap(16)));
}

void TestFileIcon::installedEntriesNameProgramsIcons_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("icon"); // empty: no entry gives it one

    // Two data folders, the first (the user's) ahead of the second (the system's).
    const QString user = path(QStringLiteral("entries/user")), system = path(QStringLiteral("entries/system"));
    // Takes the entry's folder, its name and the lines that matter to its case. The name may hold
    // a subfolder, as sub/nested.desktop does.
    const auto entry = [](const QString& folder, const QString& name, const QByteArray& lines) {
        writeFile(folder + QLatin1String("/applications/") + name,
                  "[Desktop Entry]\nType=Application\nName=" + name.toUtf8() + '\n' + lines);
    };
    QVERIFY(QDir().mkpath(path(QStringLiteral("entries/bin"))));
    const auto script = [this](const QString& name) {
        return QFile::encodeName(root_.writeScript(QStringLiteral("entries/bin/") + name, "#!/bin/sh\n"));
    };
    entry(system, QStringLiteral("plain.desktop"),
          "Exec=" + script(QStringLiteral("plain")) + " %U\nIcon=plain-icon\n");
    entry(system, QStringLiteral("sub/nested.desktop"),
          "Exec=" + script(QStringLiteral("nested")) + "\nIcon=nested-icon\n");
    // The program's name holds a space, so Exec needs the quotes to keep it one word. The argument
    // after the closing quote must not become part of the program.
    entry(system, QStringLiteral("quoted.desktop"),
          "Exec=\"" + script(QStringLiteral("two words")) + "\" --new\nIcon=quoted-icon\n");
    // The user's entry of an ID wins over the system's; a hidden one hides the system's.
    entry(user, QStringLiteral("mine.desktop"), "Exec=" + script(QStringLiteral("mine")) + "\nIcon=user-icon\n");
    entry(system, QStringLiteral("mine.desktop"), "Exec=" + script(QStringLiteral("mine")) + "\nIcon=system-icon\n");
    // In the desktop entry specification Hidden=true means that the user deleted the entry. The
    // program must therefore end up without an icon and not fall back to system-icon.
    entry(user, QStringLiteral("gone.desktop"),
          "Hidden=true\nExec=" + script(QStringLiteral("gone")) + "\nIcon=user-icon\n");
    entry(system, QStringLiteral("gone.desktop"), "Exec=" + script(QStringLiteral("gone")) + "\nIcon=system-icon\n");
    entry(system, QStringLiteral("link.desktop"),
          "Type=Link\nURL=" + script(QStringLiteral("link")) + "\nIcon=link-icon\n");
    // TryExec names a program that does not exist, so the entry counts as not installed, even
    // though the script in its Exec does exist.
    entry(system, QStringLiteral("tryexec.desktop"),
          "TryExec=/nonexistent/program\nExec=" + script(QStringLiteral("tryexec")) + "\nIcon=tryexec-icon\n");
    // Known by name on PATH: the system's shell.
    entry(system, QStringLiteral("shell.desktop"), "Exec=sh -c true\nIcon=shell-icon\n");
    // The quote never closes, so no program can be read from this Exec. It has no row of its own;
    // the test checks for each row that its icon turns up under no program.
    entry(system, QStringLiteral("broken.desktop"), "Exec=\"unclosed\nIcon=broken-icon\n");

    const auto row = [](const char* name, const QString& file, const char* icon) {
        // The expected keys are canonical paths, with links resolved, which matters for sh, a link
        // on many systems. canonicalFilePath() returns an empty string for a file that does not
        // exist, and the test refuses such a row, so a script that was never written cannot go
        // unnoticed.
        QTest::newRow(name) << QFileInfo(file).canonicalFilePath() << QString::fromLatin1(icon);
    };
    row("absolute Exec", path(QStringLiteral("entries/bin/plain")), "plain-icon");
    row("entry in a subfolder", path(QStringLiteral("entries/bin/nested")), "nested-icon");
    row("quoted program", path(QStringLiteral("entries/bin/two words")), "quoted-icon");
    row("the user's entry first", path(QStringLiteral("entries/bin/mine")), "user-icon");
    row("hidden by the user", path(QStringLiteral("entries/bin/gone")), "");
    row("not an application", path(QStringLiteral("entries/bin/link")), "");
    row("TryExec not installed", path(QStringLiteral("entries/bin/tryexec")), "");
    // Exec says just sh, so the expected path comes from the same kind of search along PATH that a
    // reader of the entry has to make.
    row("program on PATH", QStandardPaths::findExecutable(QStringLiteral("sh")), "shell-icon");
}

void TestFileIcon::installedEntriesNameProgramsIcons()
{
    QFETCH(QString, program);
    QFETCH(QString, icon);

    // The order of the folders is their precedence: with the user's first, mine.desktop gives
    // user-icon and not system-icon.
    const QHash<QString, QString> icons
        = iconsOfInstalledPrograms({path(QStringLiteral("entries/user")), path(QStringLiteral("entries/system"))});
    QVERIFY(!program.isEmpty());
    QCOMPARE(icons.value(program), icon);
    QVERIFY(!icons.values().contains(QStringLiteral("broken-icon")));
}

void TestFileIcon::pictureShowsItself_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<qreal>("dpr");

    // 32 by 16 red: a 16 by 8 band across the middle, transparent above and below.
    writeFile(path(QStringLiteral("wide.png")), pngOf(filled(QSize(32, 16), Qt::red)));
    writeFile(path(QStringLiteral("wide.svg")),
              "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='50' viewBox='0 0 100 50'>"
              "<rect x='0' y='0' width='100' height='50' fill='#ff0000'/></svg>");
    // The sources differ in size but are all twice as wide as high, so each fills the same band of
    // 16 by 8, rows 4 to 11 of the icon. The 20 by 10 BMP has to shrink at a ratio of 1 and grow
    // at a ratio of 2, where 32 pixels are needed.
    QImage xpm = filled(QSize(64, 32), Qt::red);
    xpm.save(path(QStringLiteral("wide.xpm")), "XPM");
    filled(QSize(20, 10), Qt::red).save(path(QStringLiteral("wide.bmp")), "BMP");

    // Its content decides, not a suffix that names another format.
    writeFile(path(QStringLiteral("wide-png.bmp")), pngOf(filled(QSize(32, 16), Qt::red)));

    for (const char* name : {"wide.png", "wide.svg", "wide.xpm", "wide.bmp", "wide-png.bmp"}) {
        QTest::addRow("%s", name) << path(QString::fromLatin1(name)) << qreal(1);
        QTest::addRow("%s at 2", name) << path(QString::fromLatin1(name)) << qreal(2);
    }
}

void TestFileIcon::pictureShowsItself()
{
    QFETCH(QString, file);
    QFETCH(qreal, dpr);

    // pictureIcon16 is told to load a picture, while fileIcon16 has to find out first that the
    // file is one; both must end with the same face.
    for (const QPixmap& pixmap : {pictureIcon16(file, dpr), fileIcon16(file, dpr)}) {
        QCOMPARE(pixmap.size(), QSize(16, 16) * dpr);
        QCOMPARE(pixmap.devicePixelRatio(), dpr);
        QCOMPARE(pixelAt(pixmap, 8, 8), QColor(Qt::red));
        // Row 5 lies inside the band, close to the left edge, so red here shows that the picture
        // fills the whole width. Rows 2 and 13 lie above and below the band and must be
        // transparent.
        QCOMPARE(pixelAt(pixmap, 1, 5), QColor(Qt::red));
        QCOMPARE(pixelAt(pixmap, 8, 2).alpha(), 0);
        QCOMPARE(pixelAt(pixmap, 8, 13).alpha(), 0);
    }
}

void TestFileIcon::icoPicksBestFittingImage_data()
{
    QTest::addColumn<qreal>("dpr");
    QTest::addColumn<QColor>("colour");

    // The best image is never the first one.
    writeFile(path(QStringLiteral("sizes.ico")),
              icoOf({filled(QSize(64, 64), Qt::yellow), filled(QSize(48, 48), Qt::blue), filled(QSize(8, 8), Qt::cyan),
                     filled(QSize(16, 16), Qt::red)}));
    // The colour tells which image was chosen. A ratio of 1 needs 16 pixels, which one image has
    // exactly. A ratio of 2 needs 32, so 48 is the smallest that is large enough, and 3.5 needs
    // 56, which leaves only 64.
    QTest::newRow("16 for 1") << qreal(1) << QColor(Qt::red);
    QTest::newRow("48 for 2") << qreal(2) << QColor(Qt::blue);
    QTest::newRow("64 for 3.5") << qreal(3.5) << QColor(Qt::yellow);
}

void TestFileIcon::icoPicksBestFittingImage()
{
    QFETCH(qreal, dpr);
    QFETCH(QColor, colour);
    const QPixmap pixmap = pictureIcon16(path(QStringLiteral("sizes.ico")), dpr);
    QCOMPARE(pixmap.size(), QSize(qRound(16 * dpr), qRound(16 * dpr)));
    QCOMPARE(pixelAt(pixmap, 8, 8), colour);
}

void TestFileIcon::unreadablePictureRaises_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("reason"); // empty: any reason
    QTest::addColumn<QString>("shown"); // the file as the message quotes it; empty: as it is
    writeFile(path(QStringLiteral("notes.txt")), "just words\n");
    // A PNG starts with 8 bytes of signature and a 25-byte header chunk. Forty bytes hold both, so
    // the file still looks like a PNG, but its pixels are cut off.
    writeFile(path(QStringLiteral("damaged.png")), pngOf(filled(QSize(16, 16), Qt::red)).left(40));
    // The folder and the pipe bear the suffix of a picture, so only a look at what kind of file
    // they are can tell them apart from one.
    QDir().mkpath(path(QStringLiteral("folder.ico")));
    ::mkfifo(QFile::encodeName(path(QStringLiteral("pipe.ico"))).constData(), 0644);
    QTest::newRow("missing") << path(QStringLiteral("missing.png")) << QString() << QString();
    QTest::newRow("not a picture") << path(QStringLiteral("notes.txt")) << QString() << QString();
    QTest::newRow("damaged") << path(QStringLiteral("damaged.png")) << QString() << QString();
    QTest::newRow("folder") << path(QStringLiteral("folder.ico")) << QStringLiteral("it is a folder") << QString();
    // A pipe without a writer would block the reader for good.
    QTest::newRow("pipe") << path(QStringLiteral("pipe.ico")) << QStringLiteral("it is not a regular file")
                          << QString();
    // 5000 letters go beyond both limits on Linux, 255 bytes for a name and 4096 for a path.
    QTest::newRow("path too long") << QStringLiteral("/tmp/") + QString(5000, QLatin1Char('x')) + QStringLiteral(".ico")
                                   << QStringLiteral("the path is too long") << QString();
    // Control characters would cut, bend or hide the message: they show as escapes.
    QTest::newRow("control characters in the name")
        << path(QStringLiteral("a\x1b[31m\a\r.png")) << QString() << path(QStringLiteral("a\\x1B[31m\\x07\\r.png"));
    // The system would read the name up to the NUL: red.png.
    QTest::newRow("NUL in the name") << path(QStringLiteral("red.png")) + QChar(0) + QStringLiteral("x.png")
                                     << QStringLiteral("the name holds a NUL byte, which no file name can hold")
                                     << path(QStringLiteral("red.png\\0x.png"));
}

void TestFileIcon::unreadablePictureRaises()
{
    QFETCH(QString, file);
    QFETCH(QString, reason);
    QFETCH(QString, shown);
    try {
        pictureIcon16(file, 1);
        QFAIL("no error raised");
    } catch (const PictureError& error) {
        const QString message = QString::fromStdString(error.what());
        const QString start = QStringLiteral("Cannot load the picture \"%1\": ").arg(shown.isEmpty() ? file : shown);
        // The message has to go on after the opening words, so even a row that leaves the reason
        // open demands that one be given.
        QVERIFY2(message.startsWith(start) && message.size() > start.size(), qPrintable(message));
        QVERIFY2(reason.isEmpty() || message == start + reason, qPrintable(message));
    }
}

void TestFileIcon::documentShowsThemeIcon_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("themeIcon");
    QTest::addColumn<qreal>("dpr");

    writeFile(path(QStringLiteral("notes.txt")), "just words\n");
    writeFile(path(QStringLiteral("page.html")), "<html><body>hi</body></html>\n");
    // A damaged picture shows as the kind of file it is.
    writeFile(path(QStringLiteral("damaged.png")), pngOf(filled(QSize(16, 16), Qt::red)).left(40));
    QDir().mkpath(path(QStringLiteral("folder")));
    QTest::newRow("text") << path(QStringLiteral("notes.txt")) << QStringLiteral("text-x-generic") << qreal(1);
    QTest::newRow("text at 2") << path(QStringLiteral("notes.txt")) << QStringLiteral("text-x-generic") << qreal(2);
    QTest::newRow("html") << path(QStringLiteral("page.html")) << QStringLiteral("text-html") << qreal(1);
    // pictureIcon16 raises an error for these same bytes; fileIcon16 has to fall back to the
    // theme's icon for pictures instead of passing the error on.
    QTest::newRow("damaged picture") << path(QStringLiteral("damaged.png")) << QStringLiteral("image-x-generic")
                                     << qreal(1);
    QTest::newRow("folder") << path(QStringLiteral("folder")) << QStringLiteral("folder") << qreal(1);
}

void TestFileIcon::documentShowsThemeIcon()
{
    QFETCH(QString, file);
    QFETCH(QString, themeIcon);
    QFETCH(qreal, dpr);

    QVERIFY2(QIcon::hasThemeIcon(themeIcon), qPrintable(themeIcon));
    const QPixmap pixmap = fileIcon16(file, dpr);
    QCOMPARE(pixmap.size(), QSize(16, 16) * dpr);
    QCOMPARE(pixmap.devicePixelRatio(), dpr);
    // The expected icon is requested in device pixels, 32 by 32 at a ratio of 2. shownPixels sets
    // both ratios to 1, which loses nothing, as the ratio was compared just before.
    QCOMPARE(shownPixels(pixmap), shownPixels(QIcon::fromTheme(themeIcon).pixmap(QSize(16, 16) * dpr)));
}

void TestFileIcon::missingFileHasNoIcon()
{
    QVERIFY(fileIcon16(path(QStringLiteral("missing.txt")), 1).isNull());
    QVERIFY(fileIcon16(QString(), 1).isNull());
    // A pipe named like a picture is never opened: with no writer, that would block for good.
    const QString pipe = path(QStringLiteral("position-pipe.png"));
    // The pipe has to exist: otherwise the call below would only meet another missing file and
    // prove nothing about pipes.
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0644), 0);
    // The result is left aside because returning at all is what counts here; an attempt to read
    // the pipe would hang the run at this point.
    fileIcon16(pipe, 1);
}

// A file named in Latin-1 ("caf\xe9") shows the face that the same file named in UTF-8 shows:
// the name's bytes lead to the file, its kind and its content.
void TestFileIcon::nameThatIsNotUtf8ShowsItsFace_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("executable");
    QTest::newRow("script") << QStringLiteral(".sh") << QByteArray("#!/bin/sh\n") << true;
    QTest::newRow("document") << QStringLiteral(".txt") << QByteArray("just words\n") << false;
    QTest::newRow("picture") << QStringLiteral(".png") << pngOf(filled(QSize(16, 16), Qt::red)) << false;
    QTest::newRow("desktop entry") << QStringLiteral(
        ".desktop") << QByteArray("[Desktop Entry]\nType=Application\nName=E\nExec=true\nIcon=pegrail-test-blue\n")
                                   << false;
    // A row without a suffix stands for a folder: the test makes a directory for it and leaves the
    // content unused.
    QTest::newRow("folder") << QString() << QByteArray() << false;
}

void TestFileIcon::nameThatIsNotUtf8ShowsItsFace()
{
    QFETCH(QString, suffix);
    QFETCH(QByteArray, content);
    QFETCH(bool, executable);
    // Each row gets a folder named after its tag, which keeps its pair of files apart from those
    // of the other rows.
    const QString folder = path(QStringLiteral("faces/") + QLatin1String(QTest::currentDataTag()));
    QVERIFY(QDir().mkpath(folder));
    QList<QPixmap> faces;
    // On disk the last letter is the two bytes C3 A9 in the first name and the single byte E9 in
    // the second, so they are two separate files. The UTF-8 name comes first because its face is
    // the reference.
    for (const QString& name : {QStringLiteral("café"), fileNameText("caf\xe9")}) {
        const QString file = folder + QLatin1Char('/') + name + suffix;
        if (suffix.isEmpty())
            QCOMPARE(::mkdir(fileNameBytes(file).constData(), 0755), 0);
        else if (executable)
            writeExecutable(file, content);
        else
            writeFile(file, content);
        faces.append(fileIcon16(file, 1));
    }
    // Both faces are checked for null first, since two missing ones would compare as equal.
    QVERIFY(!faces[0].isNull());
    QVERIFY2(!faces[1].isNull(), "no face for the name in Latin-1");
    QCOMPARE(shownPixels(faces[1]), shownPixels(faces[0]));
    // Two pictures that both failed to load could show the same theme icon and still compare as
    // equal. The red pixel proves that the Latin-1 name leads to the picture's content.
    if (suffix == QLatin1String(".png"))
        QCOMPARE(pixelAt(pictureIcon16(folder + fileNameText("/caf\xe9.png"), 1), 8, 8), QColor(Qt::red));
}

PEGRAIL_TEST_MAIN(TestFileIcon)
#include "test_fileicon.moc"
