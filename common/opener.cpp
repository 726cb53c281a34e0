// SPDX-License-Identifier: MIT
// GIO first: its headers use words that Qt would otherwise turn into macros.
#include <gio/gdesktopappinfo.h>
#include <gio/gio.h>

#include "common/opener.h"

#include "common/filenames.h"
#include "common/messages.h"
#include "common/spawn.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QThreadPool>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>

namespace {

// Where a program starts, and the token that lets it take the keyboard.
struct Launch {
    QString folder;
    QByteArray activationToken;
};

struct GObjectUnref {
    void operator()(gpointer object) const { g_object_unref(object); }
};
template <typename T> using GObjectPtr = std::unique_ptr<T, GObjectUnref>;

struct GFreeDeleter {
    void operator()(gpointer memory) const { g_free(memory); }
};
using GCharPtr = std::unique_ptr<gchar, GFreeDeleter>;

// Owns the GError that a GIO call may set.
class GErrorHolder {
public:
    GErrorHolder() = default;
    GErrorHolder(const GErrorHolder&) = delete;
    GErrorHolder& operator=(const GErrorHolder&) = delete;
    ~GErrorHolder()
    {
        if (error_)
            g_error_free(error_);
    }
    GError** out() { return &error_; }
    QString message() const
    {
        return error_ ? QString::fromUtf8(error_->message) : QCoreApplication::translate("Opener", "Unknown error");
    }

private:
    GError* error_ = nullptr;
};

// Raised inside this file only; openFile turns it into the one error box.
struct OpenFailure {
    QString reason;
};

// Runs in the started program's process, after the fork and before the exec: the working
// folder belongs to the child alone. The bar's own folder is process-wide and is never changed,
// so nothing relative on another thread resolves against a launched program's folder.
void enterFolderInChild(gpointer folder)
{
    if (::chdir(static_cast<const char*>(folder)) != 0) {
        // The folder vanished since it was looked at: the program runs in the bar's folder.
    }
}

// An entry's own working folder (Path) wins over the one given.
bool hasOwnFolder(GAppInfo* application)
{
    if (!G_IS_DESKTOP_APP_INFO(application))
        return false;
    GCharPtr path(g_desktop_app_info_get_string(G_DESKTOP_APP_INFO(application), G_KEY_FILE_DESKTOP_KEY_PATH));
    return path && *path;
}

// Files are looked at by their bytes: a name that is not UTF-8 still names its file.
bool statOf(const QString& name, struct stat& info)
{
    return ::stat(fileNameBytes(name).constData(), &info) == 0;
}

QString absoluteOf(const QString& file)
{
    return QDir::cleanPath(file.startsWith(QLatin1Char('/')) ? file : currentFolderText() + QLatin1Char('/') + file);
}

// A URI scheme of two characters or more before the colon, so that "C:..." is none. Checked by
// hand: a regular expression would pull in PCRE2 and its JIT for this one test.
bool startsWithScheme(const QString& file)
{
    const auto isLetter = [](QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); };
    const auto isSchemeChar
        = [&](QChar c) { return isLetter(c) || (c >= u'0' && c <= u'9') || c == u'+' || c == u'.' || c == u'-'; };
    const qsizetype colon = file.indexOf(QLatin1Char(':'));
    if (colon < 2 || !isLetter(file.front()))
        return false;
    return std::all_of(file.cbegin() + 1, file.cbegin() + colon, isSchemeChar);
}

// "https:...", "mailto:..." and the like; a name that exists as a local file is never one.
bool isWebAddress(const QString& file)
{
    struct stat info { };
    return startsWithScheme(file) && !statOf(file, info);
}

QByteArray uriFor(const QString& absolutePath)
{
    GObjectPtr<GFile> file(g_file_new_for_path(fileNameBytes(absolutePath).constData()));
    GCharPtr uri(g_file_get_uri(file.get()));
    return QByteArray(uri.get());
}

// The launch context that hands the program its activation token, if it has one.
GObjectPtr<GAppLaunchContext> contextFor(const Launch& launch)
{
    if (launch.activationToken.isEmpty())
        return GObjectPtr<GAppLaunchContext>();
    GObjectPtr<GAppLaunchContext> context(g_app_launch_context_new());
    g_app_launch_context_setenv(context.get(), "XDG_ACTIVATION_TOKEN", launch.activationToken.constData());
    return context;
}

void launchWith(GAppInfo* application, const QByteArray& uri, const Launch& launch)
{
    GList uris{};
    uris.data = const_cast<char*>(uri.constData());
    GList* uriList = uri.isEmpty() ? nullptr : &uris;
    const GObjectPtr<GAppLaunchContext> context = contextFor(launch);
    GErrorHolder error;
    gboolean launched;
    if (!launch.folder.isEmpty() && G_IS_DESKTOP_APP_INFO(application) && !hasOwnFolder(application)) {
        QByteArray folder = fileNameBytes(launch.folder);
        launched = g_desktop_app_info_launch_uris_as_manager(G_DESKTOP_APP_INFO(application), uriList, context.get(),
                                                             G_SPAWN_SEARCH_PATH, enterFolderInChild, folder.data(),
                                                             nullptr, nullptr, error.out());
    } else {
        launched = g_app_info_launch_uris(application, uriList, context.get(), error.out());
    }
    if (!launched)
        throw OpenFailure{error.message()};
}

void launchDefaultForType(const QByteArray& contentType, const QString& absolutePath, const Launch& launch)
{
    GObjectPtr<GAppInfo> application(g_app_info_get_default_for_type(contentType.constData(), FALSE));
    if (!application)
        throw OpenFailure{QCoreApplication::translate("Opener", "No application is registered for this kind of file")};
    launchWith(application.get(), uriFor(absolutePath), launch);
}

void openWebAddress(const QString& address, const Launch& launch)
{
    const QByteArray uri = address.toUtf8();
    GCharPtr scheme(g_uri_parse_scheme(uri.constData()));
    GObjectPtr<GAppInfo> application(scheme ? g_app_info_get_default_for_uri_scheme(scheme.get()) : nullptr);
    if (application) {
        launchWith(application.get(), uri, launch);
        return;
    }
    // No application of the desktop's own for this scheme: GIO may still know a handler.
    GErrorHolder error;
    if (!g_app_info_launch_default_for_uri(uri.constData(), contextFor(launch).get(), error.out()))
        throw OpenFailure{error.message()};
}

QByteArray contentTypeOf(const QString& absolutePath)
{
    GObjectPtr<GFile> file(g_file_new_for_path(fileNameBytes(absolutePath).constData()));
    GErrorHolder error;
    GObjectPtr<GFileInfo> info(g_file_query_info(file.get(), G_FILE_ATTRIBUTE_STANDARD_CONTENT_TYPE,
                                                 G_FILE_QUERY_INFO_NONE, nullptr, error.out()));
    if (!info)
        throw OpenFailure{error.message()};
    const char* type = g_file_info_get_content_type(info.get());
    return type ? QByteArray(type) : QByteArray("application/octet-stream");
}

void openDesktopEntry(const QString& absolutePath, const Launch& launch)
{
    const QByteArray path = fileNameBytes(absolutePath);

    // A link entry (Type=Link) names an address rather than a program.
    std::unique_ptr<GKeyFile, decltype(&g_key_file_free)> keys(g_key_file_new(), &g_key_file_free);
    if (g_key_file_load_from_file(keys.get(), path.constData(), G_KEY_FILE_NONE, nullptr)) {
        GCharPtr type(
            g_key_file_get_string(keys.get(), G_KEY_FILE_DESKTOP_GROUP, G_KEY_FILE_DESKTOP_KEY_TYPE, nullptr));
        GCharPtr url(g_key_file_get_string(keys.get(), G_KEY_FILE_DESKTOP_GROUP, G_KEY_FILE_DESKTOP_KEY_URL, nullptr));
        if (type && url && std::strcmp(type.get(), G_KEY_FILE_DESKTOP_TYPE_LINK) == 0) {
            openWebAddress(QString::fromUtf8(url.get()), launch);
            return;
        }
    }

    GObjectPtr<GDesktopAppInfo> entry(g_desktop_app_info_new_from_filename(path.constData()));
    if (!entry)
        throw OpenFailure{
            QCoreApplication::translate("Opener", "The desktop entry is not valid, or its program is not installed")};
    launchWith(G_APP_INFO(entry.get()), {}, launch);
}

void runProgram(const QString& absolutePath, const QString& parameters, const Launch& launch)
{
    // Started from bytes, so that a name that is not UTF-8 names the same file.
    QList<QByteArray> words;
    const QStringList parameterWords = QProcess::splitCommand(parameters);
    for (const QString& word : parameterWords)
        words.append(fileNameBytes(word));
    QList<QByteArray> environment;
    if (!launch.activationToken.isEmpty())
        environment.append("XDG_ACTIVATION_TOKEN=" + launch.activationToken);
    const int error = spawnDetached(fileNameBytes(absolutePath), words, fileNameBytes(launch.folder), environment);
    if (error != 0)
        throw OpenFailure{QString::fromLocal8Bit(std::strerror(error))};
}

// Why a file that is not there cannot be found.
QString whyMissing(const QString& file)
{
    struct stat info { };
    if (!file.isEmpty() && !statOf(file, info) && errno == ENAMETOOLONG)
        return QCoreApplication::translate("Opener", "The path is too long");
    return QCoreApplication::translate("Opener", "The file does not exist");
}

// A working folder that is not given, or does not exist, leaves the caller's own.
QString effectiveWorkingDirectory(const QString& workingDirectory)
{
    struct stat info { };
    if (workingDirectory.isEmpty() || !statOf(workingDirectory, info) || !S_ISDIR(info.st_mode))
        return {};
    return absoluteOf(workingDirectory);
}

// The system reads a name only up to its first NUL: such a name would open another file.
void refuseNul(const QString& file)
{
    if (file.contains(QChar(0)))
        throw OpenFailure{
            QCoreApplication::translate("Opener", "The name holds a NUL byte, which no file name can hold")};
}

void openAny(const QString& file, const QString& parameters, const QString& workingDirectory,
             const QByteArray& activationToken = {})
{
    refuseNul(file);
    const Launch launch{effectiveWorkingDirectory(workingDirectory), activationToken};
    if (isWebAddress(file)) {
        openWebAddress(file, launch);
        return;
    }
    struct stat info { };
    if (file.isEmpty() || !statOf(file, info))
        throw OpenFailure{whyMissing(file)};
    // Made absolute against the caller's folder, so that a bare name is never looked up on PATH.
    const QString absolutePath = absoluteOf(file);
    if (S_ISDIR(info.st_mode)) {
        launchDefaultForType("inode/directory", absolutePath, launch);
        return;
    }
    if (absolutePath.endsWith(QLatin1String(".desktop"), Qt::CaseInsensitive)) {
        openDesktopEntry(absolutePath, launch);
        return;
    }
    if (S_ISREG(info.st_mode) && ::access(fileNameBytes(absolutePath).constData(), X_OK) == 0) {
        runProgram(absolutePath, parameters, launch);
        return;
    }
    launchDefaultForType(contentTypeOf(absolutePath), absolutePath, launch);
}

QString failureText(const QString& file, const OpenFailure& failure)
{
    return QCoreApplication::translate("Opener", "Cannot open \"%1\": %2")
        .arg(Messages::quoted(file), Messages::quoted(failure.reason));
}

void reportFailure(const QString& file, const OpenFailure& failure)
{
    Messages::showError(failureText(file, failure));
}

// One thread that opens files in the order they were asked for; it lives until the program
// ends, which waits for what it was given.
QThreadPool& openingThread()
{
    static QThreadPool* pool = [] {
        auto* created = new QThreadPool;
        created->setMaxThreadCount(1);
        // Whatever was asked for is opened before the application object goes away.
        qAddPostRoutine([] { openingThread().waitForDone(); });
        return created;
    }();
    return *pool;
}

} // namespace

bool openFile(const QString& file, const QString& parameters, const QString& workingDirectory)
{
    try {
        openAny(file, parameters, workingDirectory);
        return true;
    } catch (const OpenFailure& failure) {
        reportFailure(file, failure);
        return false;
    }
}

void openFilesInOrder(const QList<OpenRequest>& requests)
{
    if (requests.isEmpty())
        return;
    openingThread().start([requests] {
        for (const OpenRequest& request : requests) {
            try {
                openAny(request.file, request.parameters, request.workingDirectory, request.activationToken);
            } catch (const OpenFailure& failure) {
                const QString text = failureText(request.file, failure);
                QMetaObject::invokeMethod(
                    QCoreApplication::instance(), [text] { Messages::showError(text); }, Qt::QueuedConnection);
            }
        }
    });
}

bool openFileAs(const QString& file, const QString& mimeType)
{
    try {
        refuseNul(file);
        struct stat info { };
        if (file.isEmpty() || !statOf(file, info))
            throw OpenFailure{whyMissing(file)};
        launchDefaultForType(mimeType.toUtf8(), absoluteOf(file), Launch{});
        return true;
    } catch (const OpenFailure& failure) {
        reportFailure(file, failure);
        return false;
    }
}
