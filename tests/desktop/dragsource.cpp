// SPDX-License-Identifier: MIT
// A small window that starts a drag of the files named on its command line (text/uri-list), as
// a file manager does, when it is pressed. The desktop suite drives it with xdotool to drop
// files on the bar through the real X server.
#include <QApplication>
#include <QDrag>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QUrl>

#include <cstdio>

namespace {

class DragSource : public QLabel {
public:
    explicit DragSource(const QStringList& files)
        : QLabel(QStringLiteral("drag me"))
        , files_(files)
    {
        setWindowTitle(QStringLiteral("pegrail-drag-source"));
        setAlignment(Qt::AlignCenter);
        setFixedSize(120, 60);
    }

protected:
    void mousePressEvent(QMouseEvent*) override
    {
        // The suite moves the pointer only once the drag has begun.
        std::fputs("drag started\n", stdout);
        std::fflush(stdout);
        auto* mime = new QMimeData;
        QList<QUrl> urls;
        for (const QString& file : files_)
            urls.append(QUrl::fromLocalFile(file));
        mime->setUrls(urls);
        auto* drag = new QDrag(this);
        drag->setMimeData(mime);
        drag->exec(Qt::CopyAction);
    }

private:
    QStringList files_;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    DragSource source(app.arguments().mid(1));
    source.move(600, 500);
    source.show();
    return app.exec();
}
