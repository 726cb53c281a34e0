// GIO first: its headers use words that Qt would otherwise turn into macros.
#include <gio/gdesktopappinfo.h>
#include <gio/gio.h>

#include "opener.h"

#include "messages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QThreadPool>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>

namespace {

struct GObjectUnref {
    void operator()(gpointer object) const { g_object_unref(object); }
};
template <typename T>
using GObjectPtr = std::unique_ptr<T, GObjectUnref>;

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
        return error_ ? QString::fromUtf8(error_->message) : QStringLiteral("Unknown error");
    }

private:
    GError* error_ = nullptr;
};

const QString NoApplication = QStringLiteral("No application is registered for this kind of file");

// Raised inside this file only; openFile turns it into the one error box.
struct OpenFailure {
    QString reason;
};

// GIO starts programs in the process's current folder unless a desktop entry names its own
// (Path), so the launch call runs with the wanted folder current and the old one comes back.
class CurrentFolderGuard {
public:
    explicit CurrentFolderGuard(const QString& folder)
    {
        if (folder.isEmpty())
            return;
        previous_ = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (previous_ < 0)
            return;
        if (::chdir(QFile::encodeName(folder).constData()) != 0) {
            const int error = errno;
            ::close(previous_);
            previous_ = -1;
            throw OpenFailure{QStringLiteral("Cannot enter the working folder \"%1\": %2")
                                  .arg(folder, QString::fromLocal8Bit(std::strerror(error)))};
        }
    }
    CurrentFolderGuard(const CurrentFolderGuard&) = delete;
    CurrentFolderGuard& operator=(const CurrentFolderGuard&) = delete;
    ~CurrentFolderGuard()
    {
        if (previous_ < 0)
            return;
        if (::fchdir(previous_) != 0) {
            // Nothing sensible is left to do: the old folder is gone.
        }
        ::close(previous_);
    }

private:
    int previous_ = -1;
};

// "https:...", "mailto:..." and the like; a name that exists as a local file is never one.
bool isWebAddress(const QString& file)
{
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    return scheme.match(file).hasMatch() && !QFileInfo::exists(file);
}

QByteArray uriFor(const QString& absolutePath)
{
    GObjectPtr<GFile> file(g_file_new_for_path(QFile::encodeName(absolutePath).constData()));
    GCharPtr uri(g_file_get_uri(file.get()));
    return QByteArray(uri.get());
}

void launchWith(GAppInfo* application, const QByteArray& uri, const QString& workingDirectory)
{
    GList uris{};
    uris.data = const_cast<char*>(uri.constData());
    GErrorHolder error;
    gboolean launched;
    {
        CurrentFolderGuard folder(workingDirectory);
        launched = g_app_info_launch_uris(application, uri.isEmpty() ? nullptr : &uris, nullptr, error.out());
    }
    if (!launched)
        throw OpenFailure{error.message()};
}

void launchDefaultForType(const QByteArray& contentType, const QString& absolutePath, const QString& workingDirectory)
{
    GObjectPtr<GAppInfo> application(g_app_info_get_default_for_type(contentType.constData(), FALSE));
    if (!application)
        throw OpenFailure{NoApplication};
    launchWith(application.get(), uriFor(absolutePath), workingDirectory);
}

void openWebAddress(const QString& address, const QString& workingDirectory)
{
    GErrorHolder error;
    gboolean launched;
    {
        CurrentFolderGuard folder(workingDirectory);
        launched = g_app_info_launch_default_for_uri(address.toUtf8().constData(), nullptr, error.out());
    }
    if (!launched)
        throw OpenFailure{error.message()};
}

QByteArray contentTypeOf(const QString& absolutePath)
{
    GObjectPtr<GFile> file(g_file_new_for_path(QFile::encodeName(absolutePath).constData()));
    GErrorHolder error;
    GObjectPtr<GFileInfo> info(g_file_query_info(file.get(), G_FILE_ATTRIBUTE_STANDARD_CONTENT_TYPE,
                                                 G_FILE_QUERY_INFO_NONE, nullptr, error.out()));
    if (!info)
        throw OpenFailure{error.message()};
    const char* type = g_file_info_get_content_type(info.get());
    return type ? QByteArray(type) : QByteArray("application/octet-stream");
}

void openDesktopEntry(const QString& absolutePath, const QString& workingDirectory)
{
    const QByteArray path = QFile::encodeName(absolutePath);

    // A link entry (Type=Link) names an address rather than a program.
    std::unique_ptr<GKeyFile, decltype(&g_key_file_free)> keys(g_key_file_new(), &g_key_file_free);
    if (g_key_file_load_from_file(keys.get(), path.constData(), G_KEY_FILE_NONE, nullptr)) {
        GCharPtr type(g_key_file_get_string(keys.get(), G_KEY_FILE_DESKTOP_GROUP, G_KEY_FILE_DESKTOP_KEY_TYPE, nullptr));
        GCharPtr url(g_key_file_get_string(keys.get(), G_KEY_FILE_DESKTOP_GROUP, G_KEY_FILE_DESKTOP_KEY_URL, nullptr));
        if (type && url && std::strcmp(type.get(), G_KEY_FILE_DESKTOP_TYPE_LINK) == 0) {
            openWebAddress(QString::fromUtf8(url.get()), workingDirectory);
            return;
        }
    }

    GObjectPtr<GDesktopAppInfo> entry(g_desktop_app_info_new_from_filename(path.constData()));
    if (!entry)
        throw OpenFailure{QStringLiteral("The desktop entry is not valid, or its program is not installed")};
    launchWith(G_APP_INFO(entry.get()), {}, workingDirectory);
}

void runProgram(const QString& absolutePath, const QString& parameters, const QString& workingDirectory)
{
    QProcess process;
    process.setProgram(absolutePath);
    process.setArguments(QProcess::splitCommand(parameters));
    process.setWorkingDirectory(workingDirectory);
    if (!process.startDetached())
        throw OpenFailure{process.errorString()};
}

// A working folder that is not given, or does not exist, leaves the caller's own.
QString effectiveWorkingDirectory(const QString& workingDirectory)
{
    if (workingDirectory.isEmpty() || !QFileInfo(workingDirectory).isDir())
        return {};
    return QFileInfo(workingDirectory).absoluteFilePath();
}

void openAny(const QString& file, const QString& parameters, const QString& workingDirectory)
{
    const QString folder = effectiveWorkingDirectory(workingDirectory);
    if (isWebAddress(file)) {
        openWebAddress(file, folder);
        return;
    }
    const QFileInfo info(file);
    if (file.isEmpty() || !info.exists())
        throw OpenFailure{QStringLiteral("The file does not exist")};
    // Made absolute against the caller's folder, so that a bare name is never looked up on PATH.
    const QString absolutePath = info.absoluteFilePath();
    if (info.isDir()) {
        launchDefaultForType("inode/directory", absolutePath, folder);
        return;
    }
    if (info.suffix().compare(QLatin1String("desktop"), Qt::CaseInsensitive) == 0) {
        openDesktopEntry(absolutePath, folder);
        return;
    }
    if (info.isFile() && ::access(QFile::encodeName(absolutePath).constData(), X_OK) == 0) {
        runProgram(absolutePath, parameters, folder);
        return;
    }
    launchDefaultForType(contentTypeOf(absolutePath), absolutePath, folder);
}

QString failureText(const QString& file, const OpenFailure& failure)
{
    return QStringLiteral("Cannot open \"%1\": %2").arg(file, failure.reason);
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
                openAny(request.file, request.parameters, request.workingDirectory);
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
        const QFileInfo info(file);
        if (file.isEmpty() || !info.exists())
            throw OpenFailure{QStringLiteral("The file does not exist")};
        launchDefaultForType(mimeType.toUtf8(), info.absoluteFilePath(), {});
        return true;
    } catch (const OpenFailure& failure) {
        reportFailure(file, failure);
        return false;
    }
}
