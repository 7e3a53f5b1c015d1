// Draws the six console icons (256 x 256 PNG): a cartridge silhouette in the console's
// colours with its short name on the label; and the program's own icon, a cartridge in the
// reader, in the sizes of the desktop's icon theme. Run once by a maintainer:
//   pantograb-make-icons resources
// The PNGs are committed; the build compiles the console icons in and installs the others.
#include <QColor>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>

#include <cstdio>

namespace {

struct Icon {
    const char *file;
    const char *text;
    QRectF body;  // the cartridge shell
    QColor shell; // its colour
    QColor label; // the sticker
    QColor ink;   // the sticker's text
    bool notch;   // cut top-right corner, as on hand-held cartridges
    int grips;    // ridges across the top of the shell
};

QPainterPath shell_path(const Icon &icon) {
    const QRectF r = icon.body;
    QPainterPath path;
    if (icon.notch) {
        const qreal cut = r.width() * 0.16;
        path.moveTo(r.left() + 10, r.top());
        path.lineTo(r.right() - cut, r.top());
        path.lineTo(r.right(), r.top() + cut);
        path.lineTo(r.right(), r.bottom() - 10);
        path.quadTo(r.right(), r.bottom(), r.right() - 10, r.bottom());
        path.lineTo(r.left() + 10, r.bottom());
        path.quadTo(r.left(), r.bottom(), r.left(), r.bottom() - 10);
        path.lineTo(r.left(), r.top() + 10);
        path.quadTo(r.left(), r.top(), r.left() + 10, r.top());
        path.closeSubpath();
    } else {
        path.addRoundedRect(r, 14, 14);
    }
    return path;
}

void draw(const Icon &icon, QImage &image) {
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = icon.body;

    // Contacts peek out under the shell.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(214, 172, 60));
    const qreal pinTop = r.bottom() - 6;
    for (qreal x = r.left() + 18; x < r.right() - 18; x += 12)
        p.drawRect(QRectF(x, pinTop, 7, 14));

    QLinearGradient shade(r.topLeft(), r.bottomLeft());
    shade.setColorAt(0, icon.shell.lighter(135));
    shade.setColorAt(1, icon.shell.darker(115));
    p.setBrush(shade);
    p.setPen(QPen(icon.shell.darker(170), 4));
    p.drawPath(shell_path(icon));

    p.setPen(QPen(icon.shell.darker(140), 3));
    for (int i = 0; i < icon.grips; ++i) {
        const qreal y = r.top() + 12 + i * 9;
        p.drawLine(QPointF(r.left() + 22, y), QPointF(r.right() - 40, y));
    }

    const qreal top = r.top() + 18 + icon.grips * 9;
    const QRectF sticker(r.left() + 16, top, r.width() - 32, r.bottom() - 22 - top);
    p.setPen(Qt::NoPen);
    p.setBrush(icon.label);
    p.drawRoundedRect(sticker, 8, 8);

    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(int(sticker.height() * 0.46));
    while (QFontMetricsF(font).horizontalAdvance(QString::fromLatin1(icon.text)) > sticker.width() - 16)
        font.setPixelSize(font.pixelSize() - 2);
    p.setFont(font);
    p.setPen(icon.ink);
    p.drawText(sticker, Qt::AlignCenter, QString::fromLatin1(icon.text));
}

// A rounded box shaded from `top` to `bottom`, with a 6-pixel outline.
void shaded_box(QPainter &p, const QRectF &box, qreal radius, const QColor &top, const QColor &bottom,
                const QColor &outline) {
    QLinearGradient shade(box.topLeft(), box.bottomLeft());
    shade.setColorAt(0, top);
    shade.setColorAt(1, bottom);
    p.setBrush(shade);
    p.setPen(QPen(outline, 6));
    p.drawRoundedRect(box, radius, radius);
    p.setPen(Qt::NoPen);
}

// The program's icon on a 256 x 256 canvas: a cartridge standing in the reader's slot.
void draw_program_icon(QPainter &p) {
    p.setRenderHint(QPainter::Antialiasing);

    shaded_box(p, QRectF(70, 20, 116, 140), 12, QColor(196, 196, 202), QColor(150, 150, 156),
               QColor(90, 90, 96));
    p.setBrush(QColor(40, 110, 190));
    p.drawRoundedRect(QRectF(88, 40, 80, 70), 8, 8);

    shaded_box(p, QRectF(16, 120, 224, 116), 22, QColor(80, 84, 92), QColor(36, 38, 44), QColor(20, 20, 24));
    p.setBrush(QColor(16, 16, 18));
    p.drawRoundedRect(QRectF(56, 132, 144, 16), 6, 6);
    p.setBrush(QColor(90, 220, 110));
    p.drawEllipse(QPointF(204, 200), 14, 14);
    p.setBrush(QColor(150, 154, 162));
    p.drawRoundedRect(QRectF(40, 188, 120, 22), 8, 8);
}

} // namespace

int main(int argc, char *argv[]) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: pantograb-make-icons RESOURCES_DIR\n");
        return 2;
    }
    const QDir resources(QString::fromLocal8Bit(argv[1]));
    const QDir out(resources.filePath(QStringLiteral("images")));
    const Icon icons[] = {
        {"md.png", "MD", {28, 36, 200, 196}, QColor(40, 40, 44), QColor(200, 40, 40), Qt::white, false, 3},
        {"sms.png",
         "SMS",
         {40, 28, 176, 208},
         QColor(52, 52, 56),
         QColor(236, 236, 236),
         QColor(30, 60, 150),
         false,
         2},
        {"msx.png", "MSX", {20, 64, 216, 140}, QColor(70, 70, 78), QColor(40, 110, 190), Qt::white, false, 0},
        {"sfc.png",
         "SFC",
         {22, 40, 212, 180},
         QColor(170, 170, 176),
         QColor(110, 70, 160),
         Qt::white,
         false,
         2},
        {"gb.png", "GB", {48, 22, 160, 212}, QColor(150, 150, 156), QColor(60, 120, 70), Qt::white, true, 2},
        {"gba.png",
         "GBA",
         {28, 60, 200, 146},
         QColor(96, 86, 150),
         QColor(235, 235, 240),
         QColor(70, 50, 130),
         true,
         0},
    };
    for (const Icon &icon : icons) {
        QImage image(256, 256, QImage::Format_ARGB32_Premultiplied);
        draw(icon, image);
        const QString path = out.filePath(QString::fromLatin1(icon.file));
        if (!image.save(path, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }

    // Drawn at each size rather than scaled down, so that the small ones stay sharp.
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter p(&image);
            p.scale(size / 256.0, size / 256.0);
            draw_program_icon(p);
        }
        const QString folder = QStringLiteral("hicolor/%1x%1/apps").arg(size);
        const QString path = resources.filePath(folder + QStringLiteral("/pantograb.png"));
        if (!resources.mkpath(folder) || !image.save(path, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
