// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the pictures of Zirvo 2001: every picture is drawn in logical pixels
// and written twice, at its own size (name.png) and at twice that size for
// high-density screens (name@2x.png).
//
//   make-pictures <pictures dir> <qrc file> [contact sheet]
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTextStream>
#include <QTransform>
#include <cmath>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// Builds a fixed list of pictures from QPainter code, saves each as PNG at one and two times its
// logical size, then writes the Qt resource file that names them. The list comes from Images(),
// where an entry ties a name and a size to a drawing function and two finishing flags. Rend turns
// an entry into pixels: it scales a painter, runs the drawing function, then applies shadow and
// greying in that order. The drawing functions share nothing but the painter, whose pen and brush
// a helper may leave changed. PlancheContact renders the same list again onto one optional sheet.
constexpr double Pi = 3.14159265358979323846;

using Dessin = std::function<void(QPainter&)>;

// An aggregate filled by position in Images(), so the order of the fields matters: a new one
// belongs at the end, with a default.
struct Image
{
    // Base name without extension: main adds .png or @2x.png, and PlancheContact prints it as the
    // label and looks up "logo-tile" by it.
    QString nom;
    // Size in logical pixels. The drawing function must use this same coordinate range whatever
    // the output scale, because Rend scales the painter before calling it.
    QSize taille;
    Dessin dessin;
    bool ombre = false;  // soft drop shadow (icons)
    bool grise = false;  // greyed (disabled icons)
};

// ---------------------------------------------------------------- helpers

struct Police
{
    // Wanted font size in logical pixels, fractions allowed (the book title uses 7.8). Texte
    // divides by it when letter spacing is set, so it must not be zero. Callers fill this struct
    // by position too, as in Police{24, true, family}.
    double pixels;
    bool gras = true;
    QString famille = QStringLiteral("DejaVu Sans");
    bool italique = false;
    double espacement = 0;  // extra space between letters, in pixels
};

// Text as an outline, centred on a point, so it can be filled with a gradient
// and stroked. The outline is taken at a large size and scaled down, so that
// sizes between whole pixels are kept exactly.
QPainterPath Texte(const QString& texte, const Police& police, QPointF centre)
{
    // Font pixel sizes are whole numbers in QFont, so the glyphs are taken at 200 and the exact
    // size comes from the transform below: 7.8 becomes a scale of 0.039.
    constexpr int Reference = 200;
    QFont f(police.famille);
    f.setPixelSize(Reference);
    f.setBold(police.gras);
    f.setItalic(police.italique);
    // Hinting would bend the outline to the pixel grid of the 200-pixel size, and that distortion
    // would remain after scaling down.
    f.setHintingPreference(QFont::PreferNoHinting);
    // The spacing is enlarged here because the whole path shrinks afterwards. For the year in the
    // title, 3 at size 50 gives 3 * 200 / 50 = 12, and the scale of 0.25 brings it back to 3.
    if (police.espacement != 0)
        f.setLetterSpacing(QFont::AbsoluteSpacing, police.espacement * Reference / police.pixels);
    QPainterPath grand;
    grand.addText(0, 0, f, texte);
    const QPainterPath chemin = QTransform::fromScale(police.pixels / Reference, police.pixels / Reference).map(grand);
    // Centres the box around the drawn outline, not the baseline or the line height, so a "?" and
    // a "Z" both sit in the middle of their shape. Callers add a small offset where the eye wants
    // another centre.
    return chemin.translated(centre - chemin.boundingRect().center());
}

// Returns a black image of the same size whose alpha is the blurred alpha of the source; the
// colours of the source are dropped. Three passes of radius `rayon` spread a pixel up to 3 * rayon
// away, and a radius of 0 leaves the alpha as it was.
QImage Flou(const QImage& source, int rayon)
{
    // Box blur of the alpha channel, three passes (close to a Gaussian).
    QImage img = source.convertToFormat(QImage::Format_ARGB32);
    const int w = img.width();
    const int h = img.height();
    // Two buffers, because a pass must read values it has not yet overwritten: rows go from a to
    // t, columns from t back to a.
    std::vector<int> a(w * h), t(w * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            a[y * w + x] = qAlpha(img.pixel(x, y));
    // Blurring rows and then columns gives the same square kernel as a two-dimensional loop at
    // less cost. With radius 1, a lone alpha of 255 becomes 85 on three pixels of its row, then 28
    // on a 3 × 3 square after the first pass.
    for (int passe = 0; passe < 3; ++passe) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                int s = 0, n = 0;
                for (int k = -rayon; k <= rayon; ++k) {
                    const int xx = x + k;
                    if (xx >= 0 && xx < w) { s += a[y * w + xx]; }
                    // Counted even when the neighbour lies outside the image, so the divisor stays
                    // 2 * rayon + 1 and the outside acts as transparent. Counting inside pixels
                    // alone would make the shadow heavier along the borders.
                    ++n;
                }
                t[y * w + x] = s / n;
            }
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                int s = 0, n = 0;
                for (int k = -rayon; k <= rayon; ++k) {
                    const int yy = y + k;
                    if (yy >= 0 && yy < h) { s += t[yy * w + x]; }
                    ++n;
                }
                a[y * w + x] = s / n;
            }
    }
    QImage resultat(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            resultat.setPixel(x, y, qRgba(0, 0, 0, a[y * w + x]));
    return resultat;
}

// Lays the icon over a blurred, shifted copy of its own silhouette. The canvas keeps its size, so
// shadow that would fall past the right or bottom edge is cut off.
QImage AvecOmbre(const QImage& icone, double echelle)
{
    // Blur radius and offset both follow the output scale (radius 1 at normal size, 2 at double),
    // so the shadow looks the same in the two files.
    const QImage flou = Flou(icone, int(std::lround(echelle)));
    QImage resultat(icone.size(), QImage::Format_ARGB32_Premultiplied);
    resultat.fill(Qt::transparent);
    QPainter p(&resultat);
    // The opacity weakens the shadow alone; it must be back at 1.0 before the icon is drawn, or
    // the icon would turn translucent as well.
    p.setOpacity(0.45);
    p.drawImage(QPointF(0.8 * echelle, 1.0 * echelle), flou);
    p.setOpacity(1.0);
    p.drawImage(0, 0, icone);
    return resultat;
}

// The greyed look of a disabled command: grey levels, faded towards light grey.
QImage Grise(const QImage& source)
{
    // Plain ARGB32 holds colours not multiplied by alpha, so the grey of a half-transparent edge
    // pixel is computed from its true colour and not from a darkened one.
    QImage img = source.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb c = img.pixel(x, y);
            const int gris = qGray(c);
            // Half the grey level plus half of 0xD8 squeezes the range: black (0) becomes 108 and
            // white (255) becomes 235. Contrast is halved and nothing stays dark.
            const int v = int(gris * 0.5 + 0xD8 * 0.5);
            // Alpha drops to four fifths, so an opaque pixel ends at 204 and the background shows
            // through a little. Transparent pixels stay transparent.
            img.setPixel(x, y, qRgba(v, v, v, int(qAlpha(c) * 0.8)));
        }
    return img;
}

// Draws a shaded ball lit from the upper left, `r` being the outer radius with its outline
// included. It leaves its own pen and brush on the painter, so callers set theirs before drawing
// more.
void Sphere(QPainter& p, QPointF c, double r, const QColor& base, double trait)
{
    const QPointF lumiere = c + QPointF(-r * 0.38, -r * 0.42);
    // Centre and focal point coincide at the light spot, about 0.57 r from the middle of the ball.
    // The far lower-right rim is thus some 1.57 r away, past the gradient's 1.45 r, and takes the
    // last and darkest stop.
    QRadialGradient g(lumiere, r * 1.45, lumiere);
    g.setColorAt(0.0, base.lighter(175));
    g.setColorAt(0.35, base);
    g.setColorAt(0.85, base.darker(150));
    g.setColorAt(1.0, base.darker(210));
    p.setBrush(g);
    p.setPen(QPen(base.darker(320), trait));
    // Half the line width is taken off because a pen straddles the path: with r = 11 and a 1-pixel
    // line the ellipse has radius 10.5 and the ink ends exactly at 11.
    p.drawEllipse(c, r - trait / 2, r - trait / 2);
}

// Adds a soft white glint at the upper left, where Sphere puts its light. It works in a moved and
// rotated frame inside save and restore, so the caller's transform, pen and brush come back
// unchanged. Draw it last, as it must lie over faces and signs.
void Reflet(QPainter& p, QPointF c, double r, int opacite = 210)
{
    const QPointF centre = c + QPointF(-r * 0.40, -r * 0.52);
    p.save();
    p.translate(centre);
    p.rotate(-30);
    QRadialGradient g(QPointF(0, 0), r * 0.36);
    g.setColorAt(0, QColor(255, 255, 255, opacite));
    g.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(QPointF(0, 0), r * 0.36, r * 0.22);
    p.restore();
}

// ---------------------------------------------------------------- balls

void Visage(QPainter& p, QPointF c, double r, const QColor& traits, bool sourire)
{
    // Eyes are filled shapes without outline; brows and mouth are strokes without fill. The pen
    // and brush are switched in that order and the last setting stays on the painter.
    p.setPen(Qt::NoPen);
    p.setBrush(traits);
    p.drawEllipse(c + QPointF(-r * 0.33, -r * 0.18), r * 0.11, r * 0.19);
    p.drawEllipse(c + QPointF(r * 0.33, -r * 0.18), r * 0.11, r * 0.19);
    QPainterPath bouche;
    if (sourire) {
        bouche.moveTo(c + QPointF(-r * 0.55, r * 0.12));
        // The control points lie 0.60 r below the ends, and a cubic reaches three quarters of
        // that: the smile bottoms out at 0.12 r + 0.45 r = 0.57 r. The other branch mirrors the
        // idea, its top rising from 0.58 r to 0.28 r.
        bouche.cubicTo(c + QPointF(-r * 0.35, r * 0.72), c + QPointF(r * 0.35, r * 0.72),
                       c + QPointF(r * 0.55, r * 0.12));
    } else {
        bouche.moveTo(c + QPointF(-r * 0.45, r * 0.58));
        bouche.cubicTo(c + QPointF(-r * 0.25, r * 0.18), c + QPointF(r * 0.25, r * 0.18),
                       c + QPointF(r * 0.45, r * 0.58));
        // Frowning brows.
        QPen sourcil(traits, r * 0.09, Qt::SolidLine, Qt::RoundCap);
        p.setPen(sourcil);
        p.setBrush(Qt::NoBrush);
        p.drawLine(c + QPointF(-r * 0.52, -r * 0.52), c + QPointF(-r * 0.18, -r * 0.40));
        p.drawLine(c + QPointF(r * 0.52, -r * 0.52), c + QPointF(r * 0.18, -r * 0.40));
    }
    p.setPen(QPen(traits, r * 0.12, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(bouche);
}

void Boule(QPainter& p, const QColor& couleur, const QColor& traits, bool sourire)
{
    // The icon is 32 × 32 but its ball cell is only about 25 pixels wide (372
    // twips) and clips it: the ball keeps inside the middle 23 pixels.
    const QPointF c(16, 16);
    const double r = 11.0;
    Sphere(p, c, r, couleur, 1.0);
    Visage(p, c, r, traits, sourire);
    // The glint is weaker on the frowning ball, which Images() paints nearly black, where a strong
    // white spot would stand out far more.
    Reflet(p, c, r, sourire ? 220 : 150);
}

// ---------------------------------------------------------------- icons

void FeuTricolore(QPainter& p, int allume)  // allume: 0 red, 2 green, -1 none
{
    // The three lamps sit 9.4 apart on the centre line x = 16 of this casing. Images() asks for
    // lamp 2, lamp 0 or none; with -1 the test in the loop matches no index, so the three stay
    // dark.
    const QRectF corps(8.5, 0.75, 15, 30.5);
    QLinearGradient g(corps.topLeft(), corps.topRight());
    g.setColorAt(0, QColor(0x2a, 0x2d, 0x33));
    g.setColorAt(0.45, QColor(0x5c, 0x61, 0x6b));
    g.setColorAt(1, QColor(0x1c, 0x1e, 0x22));
    p.setBrush(g);
    p.setPen(QPen(QColor(0x0e, 0x0f, 0x12), 1));
    p.drawRoundedRect(corps, 4, 4);

    // Indexed together with ys by the loop variable: entry 0 is the top lamp, 1 the amber one in
    // the middle, 2 the bottom one. `allume` uses the same numbering.
    const QColor couleurs[3] = {QColor(0xff, 0x2a, 0x1a), QColor(0xff, 0xb4, 0x14), QColor(0x2c, 0xe8, 0x3a)};
    const double ys[3] = {6.6, 16, 25.4};
    for (int i = 0; i < 3; ++i) {
        const QPointF c(16, ys[i]);
        const double r = 3.9;
        // Hood of the lamp.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x0c, 0x0d, 0x10));
        p.drawEllipse(c, r + 0.9, r + 0.9);
        if (i == allume) {
            QRadialGradient halo(c, r * 2.6);
            QColor h = couleurs[i];
            h.setAlpha(150);
            halo.setColorAt(0, h);
            // The halo ends in the same colour with alpha 0, so it fades out without drifting
            // towards another hue. At radius 10.1 it reaches over the neighbouring lamp; those
            // drawn later in the loop cover it, those drawn earlier are tinted by it.
            h.setAlpha(0);
            halo.setColorAt(1, h);
            p.setBrush(halo);
            p.drawEllipse(c, r * 2.6, r * 2.6);
            QRadialGradient lampe(c + QPointF(-1, -1.2), r * 1.2);
            lampe.setColorAt(0, QColor(255, 255, 240));
            lampe.setColorAt(0.35, couleurs[i].lighter(130));
            lampe.setColorAt(1, couleurs[i].darker(115));
            p.setBrush(lampe);
        } else {
            QRadialGradient lampe(c + QPointF(-1, -1.2), r * 1.3);
            lampe.setColorAt(0, couleurs[i].darker(230));
            lampe.setColorAt(1, couleurs[i].darker(520));
            p.setBrush(lampe);
        }
        // Shared by both branches, which differ in the brush they set. The pen is still off from
        // the top of the loop, so the dark ring around the glass comes from the larger disc drawn
        // first.
        p.drawEllipse(c, r, r);
        // A small glint on the glass.
        p.setBrush(QColor(255, 255, 255, i == allume ? 200 : 70));
        p.drawEllipse(c + QPointF(-1.3, -1.5), 1.1, 0.7);
    }
}

// Painted from back to front: body, metal shutter with its slot, then the label with its lines.
// The body is a hand-made path and not a rounded rectangle because its upper right corner is cut
// at an angle, from (25, 3.5) to (28.5, 7).
void Disquette(QPainter& p)
{
    QPainterPath corps;
    corps.moveTo(4, 5);
    corps.quadTo(4, 3.5, 5.5, 3.5);
    corps.lineTo(25, 3.5);
    corps.lineTo(28.5, 7);
    corps.lineTo(28.5, 27);
    corps.quadTo(28.5, 28.5, 27, 28.5);
    corps.lineTo(5.5, 28.5);
    corps.quadTo(4, 28.5, 4, 27);
    corps.closeSubpath();
    QLinearGradient g(4, 3.5, 28.5, 28.5);
    g.setColorAt(0, QColor(0x4a, 0x82, 0xe0));
    g.setColorAt(1, QColor(0x14, 0x36, 0x86));
    p.setBrush(g);
    p.setPen(QPen(QColor(0x0b, 0x1d, 0x4a), 1));
    p.drawPath(corps);

    // Metal shutter with its window.
    QLinearGradient metal(9, 0, 23, 0);
    metal.setColorAt(0, QColor(0xf2, 0xf4, 0xf7));
    metal.setColorAt(0.5, QColor(0xb8, 0xbe, 0xc8));
    metal.setColorAt(1, QColor(0xe2, 0xe6, 0xeb));
    p.setBrush(metal);
    p.setPen(QPen(QColor(0x55, 0x5c, 0x68), 0.7));
    p.drawRect(QRectF(9, 3.5, 13.5, 9));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1f, 0x2a, 0x44));
    p.drawRect(QRectF(17.5, 5, 3, 6));

    // Label.
    QLinearGradient etiquette(0, 16, 0, 28);
    etiquette.setColorAt(0, QColor(0xff, 0xff, 0xff));
    etiquette.setColorAt(1, QColor(0xe4, 0xe8, 0xee));
    p.setBrush(etiquette);
    p.setPen(QPen(QColor(0x0b, 0x1d, 0x4a), 0.7));
    p.drawRoundedRect(QRectF(7.5, 16, 17, 12.5), 1, 1);
    p.setPen(QPen(QColor(0xd0, 0x30, 0x30), 0.8));
    p.drawLine(QPointF(9, 18.6), QPointF(23, 18.6));
    p.setPen(QPen(QColor(0x8a, 0x9a, 0xb8), 0.6));
    for (double y : {21.6, 24.2, 26.6})
        p.drawLine(QPointF(9, y), QPointF(23, y));
}

void Engrenage(QPainter& p)
{
    const QPointF c(16, 16);
    const int dents = 8;
    const double rExt = 14.5, rInt = 11.2;
    QPainterPath roue;
    // A tooth takes a 45 degree step. Its foot spans 13.5 degrees on each side of the centre angle
    // at the inner radius, its top 8.55 degrees at the outer one, which gives sloping flanks; the
    // remaining 18 degrees are the gap.
    for (int i = 0; i < dents; ++i) {
        const double a = 2 * Pi * i / dents;
        const double demiPied = 2 * Pi / dents * 0.30;
        const double demiSommet = 2 * Pi / dents * 0.19;
        const QPointF pts[4] = {
            c + QPointF(std::cos(a - demiPied) * rInt, std::sin(a - demiPied) * rInt),
            c + QPointF(std::cos(a - demiSommet) * rExt, std::sin(a - demiSommet) * rExt),
            c + QPointF(std::cos(a + demiSommet) * rExt, std::sin(a + demiSommet) * rExt),
            c + QPointF(std::cos(a + demiPied) * rInt, std::sin(a + demiPied) * rInt)};
        if (i == 0)
            roue.moveTo(pts[0]);
        else
            roue.lineTo(pts[0]);
        roue.lineTo(pts[1]);
        roue.lineTo(pts[2]);
        roue.lineTo(pts[3]);
        const double suivant = 2 * Pi * (i + 1) / dents - demiPied;
        // Qt measures arc angles counter-clockwise, while the sines and cosines here run clockwise
        // because y points down, hence the minus signs. For tooth 0 the arc starts at -13.5 and
        // sweeps -18, ending at 31.5 degrees clockwise, exactly where the next tooth begins.
        roue.arcTo(QRectF(c.x() - rInt, c.y() - rInt, 2 * rInt, 2 * rInt),
                   -(a + demiPied) * 180 / Pi, -((suivant) - (a + demiPied)) * 180 / Pi);
    }
    roue.closeSubpath();
    QPainterPath trou;
    trou.addEllipse(c, 4.2, 4.2);
    // The hole is cut out of the path, not painted over, so it is transparent in the file and the
    // shadow made from the alpha shows it too.
    roue = roue.subtracted(trou);

    QLinearGradient acier(2, 2, 30, 30);
    acier.setColorAt(0, QColor(0xf0, 0xf4, 0xfa));
    acier.setColorAt(0.5, QColor(0xa8, 0xb4, 0xc6));
    acier.setColorAt(1, QColor(0x5c, 0x68, 0x7c));
    p.setBrush(acier);
    p.setPen(QPen(QColor(0x2e, 0x36, 0x44), 1));
    p.drawPath(roue);
    // Raised hub ring.
    QLinearGradient moyeu(8, 8, 24, 24);
    moyeu.setColorAt(0, QColor(0x70, 0x7c, 0x90));
    moyeu.setColorAt(1, QColor(0xe8, 0xee, 0xf6));
    p.setBrush(Qt::NoBrush);
    // The gradient runs dark to light, against that of the wheel, which makes the ring look
    // raised. Radius 7.3 with a width of 2.2 covers 6.2 to 8.4, between the hole at 4.2 and the
    // tooth feet at 11.2.
    p.setPen(QPen(moyeu, 2.2));
    p.drawEllipse(c, 7.3, 7.3);
    p.setPen(QPen(QColor(0x2e, 0x36, 0x44), 0.8));
    p.drawEllipse(c, 4.2, 4.2);
}

// `cadre` lets the same book fill a whole icon or leave a corner free: reg0 and reg1 pass 27 × 27
// to make room for the badge. Line widths shrink along with the drawing, a 1-pixel outline
// becoming about 0.84.
void Livre(QPainter& p, const QRectF& cadre)
{
    // Drawn in a 32 × 32 box, then fitted into `cadre`.
    p.save();
    p.translate(cadre.topLeft());
    p.scale(cadre.width() / 32.0, cadre.height() / 32.0);

    // Pages, seen on the right and at the bottom.
    QPainterPath pages;
    pages.moveTo(8, 6);
    pages.lineTo(27.5, 6);
    pages.lineTo(27.5, 29.5);
    pages.lineTo(8, 29.5);
    pages.closeSubpath();
    p.setBrush(QColor(0xfb, 0xf6, 0xe4));
    p.setPen(QPen(QColor(0x6e, 0x5c, 0x3c), 0.8));
    p.drawPath(pages);
    p.setPen(QPen(QColor(0xc8, 0xb8, 0x94), 0.5));
    // Gives three page edges, at x = 25.2, 26.1 and 27.0, in the strip that the cover, ending at x
    // = 25, leaves visible. The loop below does the same under the cover, from y = 27.3.
    for (double x = 25.2; x < 27.5; x += 0.9)
        p.drawLine(QPointF(x, 6.5), QPointF(x, 29));
    for (double y = 27.3; y < 29.5; y += 0.9)
        p.drawLine(QPointF(8.5, y), QPointF(27, y));

    // Front cover.
    const QRectF couverture(4.5, 2.5, 20.5, 24.5);
    QLinearGradient cuir(couverture.topLeft(), couverture.bottomRight());
    cuir.setColorAt(0, QColor(0xd8, 0x3a, 0x32));
    cuir.setColorAt(1, QColor(0x72, 0x10, 0x10));
    p.setBrush(cuir);
    p.setPen(QPen(QColor(0x3c, 0x06, 0x06), 1));
    p.drawRoundedRect(couverture, 1.6, 1.6);
    // Spine.
    QLinearGradient dos(4.5, 0, 8.5, 0);
    dos.setColorAt(0, QColor(0x4a, 0x08, 0x08));
    dos.setColorAt(1, QColor(0x96, 0x1c, 0x18));
    p.setPen(Qt::NoPen);
    p.setBrush(dos);
    p.drawRect(QRectF(5.0, 3.0, 3.3, 23.5));
    // Gold title.
    const QColor or_(0xf6, 0xd3, 0x5a);
    p.setPen(QPen(or_, 0.8));
    p.drawLine(QPointF(10.5, 7.5), QPointF(22.5, 7.5));
    p.drawLine(QPointF(10.5, 20.5), QPointF(22.5, 20.5));
    p.setPen(Qt::NoPen);
    p.setBrush(or_);
    p.drawPath(Texte(QStringLiteral("A-Z"), Police{7.8}, QPointF(16.5, 14.2)));
    p.restore();
}

// Fits a 32 × 32 drawing into `cadre` as Livre does. `ondes` adds the sound waves; the icon with
// the red cross leaves them out because the cross takes their place.
void HautParleur(QPainter& p, const QRectF& cadre, bool ondes)
{
    p.save();
    p.translate(cadre.topLeft());
    p.scale(cadre.width() / 32.0, cadre.height() / 32.0);

    // Magnet box.
    QLinearGradient boite(0, 11, 0, 21);
    boite.setColorAt(0, QColor(0x8a, 0x92, 0x9e));
    boite.setColorAt(0.5, QColor(0x4a, 0x50, 0x5a));
    boite.setColorAt(1, QColor(0x26, 0x2a, 0x30));
    p.setBrush(boite);
    p.setPen(QPen(QColor(0x16, 0x18, 0x1c), 1));
    p.drawRoundedRect(QRectF(3, 11, 7.5, 10), 1.2, 1.2);
    // Cone.
    QPainterPath cone;
    cone.moveTo(10.5, 11);
    cone.lineTo(18, 3.5);
    cone.quadTo(19.5, 16, 18, 28.5);
    cone.lineTo(10.5, 21);
    cone.closeSubpath();
    QLinearGradient g(10, 4, 19, 28);
    g.setColorAt(0, QColor(0xe6, 0xea, 0xf0));
    g.setColorAt(0.55, QColor(0x98, 0xa2, 0xb0));
    g.setColorAt(1, QColor(0x50, 0x58, 0x64));
    p.setBrush(g);
    p.drawPath(cone);

    if (ondes) {
        p.setBrush(Qt::NoBrush);
        const QColor bleu(0x1e, 0x6c, 0xd8);
        const double rayons[3] = {4.5, 8.3, 12.1};
        for (int i = 0; i < 3; ++i) {
            QColor c = bleu;
            // The waves fade as they go out: alpha 255, then 200, then 145.
            c.setAlpha(255 - i * 55);
            p.setPen(QPen(c, 2.0, Qt::SolidLine, Qt::RoundCap));
            const double r = rayons[i];
            // drawArc counts in sixteenths of a degree: from -45, a sweep of 90 opens the arc to
            // the right. The largest, radius 12.1 around x = 18.5 plus half the pen, ends at 31.6
            // and just fits the 32-pixel box.
            p.drawArc(QRectF(18.5 - r, 16 - r, 2 * r, 2 * r), -45 * 16, 90 * 16);
        }
    }
    p.restore();
}

// A small ball carrying a white check mark or a white cross. The strokes are set as fractions of
// r, so the sign keeps its proportions at another size.
void Pastille(QPainter& p, QPointF c, double r, const QColor& couleur, bool coche)
{
    Sphere(p, c, r, couleur, 0.9);
    QPen trait(Qt::white, r * 0.36, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(trait);
    p.setBrush(Qt::NoBrush);
    if (coche) {
        QPainterPath v;
        v.moveTo(c + QPointF(-r * 0.48, r * 0.02));
        v.lineTo(c + QPointF(-r * 0.12, r * 0.40));
        v.lineTo(c + QPointF(r * 0.50, -r * 0.38));
        p.drawPath(v);
    } else {
        p.drawLine(c + QPointF(-r * 0.38, -r * 0.38), c + QPointF(r * 0.38, r * 0.38));
        p.drawLine(c + QPointF(r * 0.38, -r * 0.38), c + QPointF(-r * 0.38, r * 0.38));
    }
}

void CroixRouge(QPainter& p, QPointF c, double demi)
{
    QPen fond(QColor(0x60, 0x00, 0x00), 4.4, Qt::SolidLine, Qt::RoundCap);
    QPen trait(QColor(0xf0, 0x20, 0x18), 3.0, Qt::SolidLine, Qt::RoundCap);
    // Both strokes are drawn dark and wide first, then bright and narrow, leaving a rim of 0.7 on
    // each side. Finishing one diagonal before the other would run a dark rim across the centre of
    // the cross.
    for (const QPen& pen : {fond, trait}) {
        p.setPen(pen);
        p.drawLine(c + QPointF(-demi, -demi), c + QPointF(demi, demi));
        p.drawLine(c + QPointF(demi, -demi), c + QPointF(-demi, demi));
    }
}

void Trophee(QPainter& p)
{
    QLinearGradient or_(6, 0, 26, 0);
    or_.setColorAt(0, QColor(0xb0, 0x74, 0x08));
    or_.setColorAt(0.3, QColor(0xff, 0xee, 0x9a));
    or_.setColorAt(0.6, QColor(0xf2, 0xbe, 0x22));
    or_.setColorAt(1, QColor(0x9c, 0x62, 0x04));
    const QPen contour(QColor(0x6a, 0x44, 0x00), 0.9);

    // Handles.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x6a, 0x44, 0x00), 3.4, Qt::SolidLine, Qt::RoundCap));
    // From 90 degrees a sweep of 180 gives the left half of the ellipse; from -90 it gives the
    // right half. The same two arcs are repeated with a thinner gold pen, so the dark pass remains
    // as a 0.8 outline.
    p.drawArc(QRectF(2.5, 5, 9, 10), 90 * 16, 180 * 16);
    p.drawArc(QRectF(20.5, 5, 9, 10), -90 * 16, 180 * 16);
    p.setPen(QPen(QColor(0xf0, 0xc0, 0x30), 1.8, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(2.5, 5, 9, 10), 90 * 16, 180 * 16);
    p.drawArc(QRectF(20.5, 5, 9, 10), -90 * 16, 180 * 16);

    // Bowl.
    QPainterPath coupe;
    coupe.moveTo(6.5, 3);
    coupe.lineTo(25.5, 3);
    coupe.cubicTo(25.5, 12, 22, 17.5, 17.6, 18.5);
    coupe.lineTo(14.4, 18.5);
    coupe.cubicTo(10, 17.5, 6.5, 12, 6.5, 3);
    coupe.closeSubpath();
    p.setBrush(or_);
    p.setPen(contour);
    p.drawPath(coupe);
    p.setBrush(QColor(0x8a, 0x58, 0x02));
    p.drawEllipse(QRectF(6.5, 1.8, 19, 2.6));
    // Stem and foot.
    p.setBrush(or_);
    p.drawRect(QRectF(14.6, 18.5, 2.8, 4));
    QPainterPath pied;
    pied.moveTo(11, 25);
    pied.quadTo(16, 21.5, 21, 25);
    pied.closeSubpath();
    p.drawPath(pied);
    // Plinth.
    QLinearGradient bois(0, 25, 0, 30.5);
    bois.setColorAt(0, QColor(0x7a, 0x46, 0x22));
    bois.setColorAt(1, QColor(0x3a, 0x1c, 0x0a));
    p.setBrush(bois);
    p.setPen(QPen(QColor(0x24, 0x10, 0x04), 0.9));
    p.drawRoundedRect(QRectF(8, 25, 16, 5.5), 1, 1);
    p.setBrush(QColor(0xf2, 0xce, 0x52));
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(12.5, 26.6, 7, 2.3));

    // Star on the bowl.
    QPainterPath etoile;
    const QPointF c(16, 9.6);
    // Ten points 36 degrees apart alternate between radius 4.0 and 1.7, starting straight up.
    // Point 0 is the tip at (16, 5.6), point 1 the notch near (17.0, 8.2).
    for (int i = 0; i < 10; ++i) {
        const double a = -Pi / 2 + i * Pi / 5;
        const double r = (i % 2 == 0) ? 4.0 : 1.7;
        const QPointF pt = c + QPointF(std::cos(a) * r, std::sin(a) * r);
        if (i == 0)
            etoile.moveTo(pt);
        else
            etoile.lineTo(pt);
    }
    etoile.closeSubpath();
    p.setBrush(QColor(0xff, 0xfb, 0xe0));
    p.setPen(QPen(QColor(0xa0, 0x66, 0x00), 0.6));
    p.drawPath(etoile);
}

// `decalage` corrects the position by eye: Texte centres the box around the glyph, which is not
// always where the sign looks centred. The dark copy goes under the white one, and the glint comes
// last so that it passes over both.
void Bulle(QPainter& p, const QColor& couleur, const QString& signe, const Police& police, QPointF decalage)
{
    const QPointF c(16, 16);
    Sphere(p, c, 14.8, couleur, 1.0);
    const QPainterPath glyphe = Texte(signe, police, c + decalage);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 90));
    p.drawPath(glyphe.translated(0.6, 0.8));
    p.setBrush(Qt::white);
    p.drawPath(glyphe);
    Reflet(p, c, 14.8, 150);
}

// ---------------------------------------------------------------- flags

void DrapeauDamier(QPainter& p)
{
    const QSizeF taille(180, 182);
    // An opaque background in the same light grey as the panels of the contact sheet, unlike the
    // icons, which stay transparent around their shape.
    p.fillRect(QRectF(QPointF(0, 0), taille), QColor(0xC0, 0xC0, 0xC0));

    // Shadow of the pole on the ground.
    QRadialGradient sol(QPointF(30, 176), 24);
    sol.setColorAt(0, QColor(0, 0, 0, 70));
    sol.setColorAt(1, QColor(0, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(sol);
    p.drawEllipse(QPointF(30, 176), 24, 4.5);

    // The waving cloth: a grid of checks bent by a wave that grows away from
    // the pole and shaded by its slope.
    const double x0 = 30, y0 = 18, longueur = 142, hauteur = 92;
    const int colonnes = 8, rangees = 5;
    // Maps cloth coordinates to pixels, u from the pole (0) to the free end (1), v from top to
    // bottom. The amplitude and the sideways pull are zero at u = 0, so the edge stays straight at
    // x = 30, where the pole covers it. The last term lets the lower corner at the free end hang 4
    // pixels deeper.
    auto point = [&](double u, double v) {
        const double phase = 2 * Pi * 1.15 * u - 0.6;
        const double amplitude = 9.0 * std::pow(u, 0.8);
        return QPointF(x0 + u * longueur - 2.5 * u * (1 - std::cos(phase)),
                       y0 + v * hauteur + amplitude * std::sin(phase) + 4 * u * v);
    };
    auto ombrage = [&](double u) {
        const double phase = 2 * Pi * 1.15 * u - 0.6;
        // Uses the same phase as `point`, so light and dark follow the folds; change the wave in
        // both places. The min() fades the shading in over the first quarter of the cloth.
        return 0.30 * std::cos(phase) * std::min(1.0, u * 4);
    };
    const int pas = 6;  // strips per check, for smooth curves
    p.setRenderHint(QPainter::Antialiasing, true);
    for (int c = 0; c < colonnes; ++c)
        for (int r = 0; r < rangees; ++r)
            for (int s = 0; s < pas; ++s) {
                // A check is cut into six strips, since straight-sided quads that wide would show
                // corners along the wave. For c = 1 and s = 2 the strip runs from u = 0.1667 to
                // 0.1875.
                const double u1 = (c + double(s) / pas) / colonnes;
                const double u2 = (c + double(s + 1) / pas) / colonnes;
                const double v1 = double(r) / rangees, v2 = double(r + 1) / rangees;
                QPolygonF quad;
                quad << point(u1, v1) << point(u2, v1) << point(u2, v2) << point(u1, v2);
                const bool noir = (c + r) % 2 == 0;
                const double o = ombrage((u1 + u2) / 2);
                // Black checks are only lightened and white ones only darkened: with the shading
                // between -0.3 and 0.3, black runs from 28 to 46 and white from 246 down to 210,
                // so the pattern stays clear in the folds.
                int v = noir ? int(28 + 60 * std::max(0.0, o)) : int(246 + 120 * std::min(0.0, o));
                v = std::clamp(v, 0, 255);
                const QColor couleur(v, v, noir ? v + 4 : v);
                p.setBrush(couleur);
                // A thin outline in the fill colour closes the faint seams that antialiasing would
                // leave between touching strips.
                p.setPen(QPen(couleur, 0.6));
                p.drawPolygon(quad);
            }
    // Outline of the cloth.
    QPainterPath bord;
    const int n = 64;
    // Follows the top edge outwards, the free end downwards and the bottom edge back; closeSubpath
    // supplies the straight side at the pole. Going through `point` keeps the outline on the
    // checks.
    for (int i = 0; i <= n; ++i)
        i == 0 ? bord.moveTo(point(0, 0)) : bord.lineTo(point(double(i) / n, 0));
    for (int i = 0; i <= n; ++i)
        bord.lineTo(point(1, double(i) / n));
    for (int i = n; i >= 0; --i)
        bord.lineTo(point(double(i) / n, 1));
    bord.closeSubpath();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x20, 0x20, 0x20), 1.0));
    p.drawPath(bord);

    // Pole and its golden knob.
    QLinearGradient metal(24, 0, 31, 0);
    metal.setColorAt(0, QColor(0x5a, 0x5a, 0x60));
    metal.setColorAt(0.4, QColor(0xf4, 0xf4, 0xf8));
    metal.setColorAt(1, QColor(0x60, 0x60, 0x68));
    p.setBrush(metal);
    p.setPen(QPen(QColor(0x30, 0x30, 0x34), 0.8));
    // The pole comes after the cloth to hide its attached edge, and the knob after the pole to
    // cover its top end.
    p.drawRoundedRect(QRectF(24.5, 12, 6, 164), 2, 2);
    Sphere(p, QPointF(27.5, 10), 6.5, QColor(0xf0, 0xb8, 0x20), 0.8);
    Reflet(p, QPointF(27.5, 10), 6.5);
}

// A soft fold over a flat flag, and its frame.
void PlisDrapeau(QPainter& p, const QSizeF& taille)
{
    QLinearGradient plis(0, 0, taille.width(), 0);
    // Thirteen stops sample one and a half sine waves across the width. Positive values become
    // white with alpha up to 40, negative ones black up to 32, so the flag's own colours show
    // through.
    for (int i = 0; i <= 12; ++i) {
        const double t = i / 12.0;
        const double o = std::sin(t * 2 * Pi * 1.5 + 0.4);
        plis.setColorAt(t, o > 0 ? QColor(255, 255, 255, int(40 * o)) : QColor(0, 0, 0, int(-32 * o)));
    }
    p.fillRect(QRectF(QPointF(0, 0), taille), plis);
    QLinearGradient brillant(0, 0, 0, taille.height());
    brillant.setColorAt(0, QColor(255, 255, 255, 60));
    brillant.setColorAt(0.5, QColor(255, 255, 255, 0));
    brillant.setColorAt(1, QColor(0, 0, 0, 40));
    p.fillRect(QRectF(QPointF(0, 0), taille), brillant);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x30, 0x30, 0x30), 1));
    // The half-pixel inset puts the 1-pixel line wholly inside the picture; on the very edge half
    // of it would be lost.
    p.drawRect(QRectF(0.5, 0.5, taille.width() - 1, taille.height() - 1));
}

void DrapeauFrance(QPainter& p, const QSizeF& taille)
{
    const double tiers = taille.width() / 3;
    // A third of 131 is 43.67, not a whole pixel. The extra half pixel runs under the next stripe,
    // so no half-transparent seam appears between two colours.
    p.fillRect(QRectF(0, 0, tiers + 0.5, taille.height()), QColor(0x00, 0x26, 0x95));
    p.fillRect(QRectF(tiers, 0, tiers + 0.5, taille.height()), QColor(0xff, 0xff, 0xff));
    p.fillRect(QRectF(2 * tiers, 0, tiers, taille.height()), QColor(0xed, 0x29, 0x39));
    PlisDrapeau(p, taille);
}

void DrapeauRoyaumeUni(QPainter& p, const QSizeF& taille)
{
    p.save();
    // The flag is laid out on a 60 × 30 grid and stretched to the wanted size. At 133 × 74 the two
    // axes scale differently (2.22 and 2.47), and the line widths are stretched with them.
    p.scale(taille.width() / 60.0, taille.height() / 30.0);
    const QColor bleu(0x01, 0x21, 0x69), rouge(0xc8, 0x10, 0x2e);
    p.fillRect(QRectF(0, 0, 60, 30), bleu);
    QPainterPath diagonales;
    diagonales.moveTo(0, 0);
    diagonales.lineTo(60, 30);
    diagonales.moveTo(60, 0);
    diagonales.lineTo(0, 30);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::white, 6));
    p.drawPath(diagonales);
    // The red diagonals are offset, counterchanged around the centre.
    QPainterPath triangles;
    triangles.moveTo(30, 15); triangles.lineTo(60, 15); triangles.lineTo(60, 30); triangles.closeSubpath();
    triangles.moveTo(30, 15); triangles.lineTo(30, 30); triangles.lineTo(0, 30); triangles.closeSubpath();
    triangles.moveTo(30, 15); triangles.lineTo(0, 15); triangles.lineTo(0, 0); triangles.closeSubpath();
    triangles.moveTo(30, 15); triangles.lineTo(30, 0); triangles.lineTo(60, 0); triangles.closeSubpath();
    p.save();
    // The clip keeps one side of each half diagonal, so the red line of width 4 shows as 2 units
    // lying against the middle of the white band. Without it the red would be centred.
    p.setClipPath(triangles);
    p.setPen(QPen(rouge, 4));
    p.drawPath(diagonales);
    p.restore();
    QPainterPath croix;
    croix.moveTo(30, 0);
    croix.lineTo(30, 30);
    croix.moveTo(0, 15);
    croix.lineTo(60, 15);
    p.setPen(QPen(Qt::white, 10, Qt::SolidLine, Qt::FlatCap));
    p.drawPath(croix);
    p.setPen(QPen(rouge, 6, Qt::SolidLine, Qt::FlatCap));
    p.drawPath(croix);
    // Back to real pixels before the folds are added, because PlisDrapeau expects `taille` in the
    // units of the painter.
    p.restore();
    PlisDrapeau(p, taille);
}

void Globe(QPainter& p)
{
    const QPointF c(36, 36);
    const double r = 33;
    // Ocean.
    QRadialGradient ocean(c + QPointF(-r * 0.35, -r * 0.4), r * 1.5);
    ocean.setColorAt(0, QColor(0x9c, 0xdc, 0xff));
    ocean.setColorAt(0.45, QColor(0x2a, 0x84, 0xd8));
    ocean.setColorAt(1, QColor(0x08, 0x2c, 0x74));
    p.setPen(Qt::NoPen);
    p.setBrush(ocean);
    p.drawEllipse(c, r, r);

    QPainterPath sphere;
    sphere.addEllipse(c, r - 0.5, r - 0.5);
    p.save();
    // Holds lands and grid lines half a pixel inside the ocean disc, since the loosely drawn
    // outlines may run past it. The rim drawn at the end covers the join.
    p.setClipPath(sphere);
    // Lands, loosely drawn.
    QRadialGradient terre(c + QPointF(-r * 0.3, -r * 0.4), r * 1.6);
    terre.setColorAt(0, QColor(0xa8, 0xee, 0x78));
    terre.setColorAt(0.5, QColor(0x46, 0xa8, 0x34));
    terre.setColorAt(1, QColor(0x1c, 0x5a, 0x14));
    p.setBrush(terre);
    p.setPen(QPen(QColor(0x1a, 0x4e, 0x12, 160), 0.7));
    QPainterPath ameriqueNord;
    ameriqueNord.moveTo(6, 18);
    ameriqueNord.cubicTo(12, 8, 26, 5, 31, 10);
    ameriqueNord.cubicTo(34, 14, 27, 17, 26, 22);
    ameriqueNord.cubicTo(25, 27, 21, 30, 19, 33);
    ameriqueNord.cubicTo(16, 30, 12, 29, 10, 25);
    ameriqueNord.cubicTo(8, 23, 5, 22, 6, 18);
    p.drawPath(ameriqueNord);
    QPainterPath ameriqueSud;
    ameriqueSud.moveTo(21, 37);
    ameriqueSud.cubicTo(27, 35, 32, 39, 31, 45);
    ameriqueSud.cubicTo(30, 52, 26, 58, 23, 66);
    ameriqueSud.cubicTo(20, 60, 19, 52, 18, 46);
    ameriqueSud.cubicTo(17, 41, 18, 38, 21, 37);
    p.drawPath(ameriqueSud);
    QPainterPath afrique;
    afrique.moveTo(44, 24);
    afrique.cubicTo(52, 21, 60, 24, 63, 30);
    afrique.cubicTo(66, 36, 60, 40, 58, 46);
    afrique.cubicTo(56, 53, 53, 58, 50, 60);
    afrique.cubicTo(47, 54, 47, 47, 44, 42);
    afrique.cubicTo(40, 37, 39, 28, 44, 24);
    p.drawPath(afrique);
    QPainterPath europe;
    europe.moveTo(43, 20);
    europe.cubicTo(45, 13, 52, 8, 60, 9);
    europe.cubicTo(64, 11, 62, 16, 57, 18);
    europe.cubicTo(52, 20, 48, 22, 43, 20);
    p.drawPath(europe);

    // Meridians and parallels.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 85), 0.8));
    for (int k = 1; k <= 2; ++k) {
        // The cosine narrows the ellipses to half-widths of 28.6 and 16.5, and an ellipse gives a
        // meridian on both sides at once. The straight line below is the central one.
        const double rx = r * std::cos(k * Pi / 6);
        p.drawEllipse(c, rx, r);
    }
    p.drawLine(QPointF(c.x(), c.y() - r), QPointF(c.x(), c.y() + r));
    for (int k = -2; k <= 2; ++k) {
        const double lat = k * Pi / 8;
        const double y = c.y() + r * std::sin(lat);
        const double demi = r * std::cos(lat);
        // Draws the lower half of a flat ellipse, as if the globe were seen from slightly above.
        // At the equator (k = 0) the arc is 66 wide and sags about 5.3 pixels.
        p.drawArc(QRectF(c.x() - demi, y - demi * 0.16, 2 * demi, demi * 0.32), 180 * 16, 180 * 16);
    }
    p.restore();

    // Shade on the night side, glint, rim.
    QRadialGradient nuit(c + QPointF(-r * 0.45, -r * 0.45), r * 2.0);
    // Nothing is darkened before 45% of the gradient, about 30 pixels from the light, so the shade
    // falls on the lower right alone.
    nuit.setColorAt(0.45, QColor(0, 0, 0, 0));
    nuit.setColorAt(1, QColor(0, 0, 30, 150));
    p.setPen(Qt::NoPen);
    p.setBrush(nuit);
    p.drawEllipse(c, r, r);
    Reflet(p, c, r, 170);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x06, 0x22, 0x56), 1.2));
    p.drawEllipse(c, r - 0.6, r - 0.6);
}

// ---------------------------------------------------------------- title

void Tuile(QPainter& p, const QRectF& r, QChar lettre, int marque)
{
    // A grid cell of the game: bevelled grey tile, its mark, its letter.
    QLinearGradient fond(r.topLeft(), r.bottomRight());
    fond.setColorAt(0, QColor(0xe8, 0xe8, 0xe8));
    fond.setColorAt(1, QColor(0xa8, 0xa8, 0xa8));
    p.setPen(Qt::NoPen);
    p.setBrush(fond);
    p.drawRoundedRect(r, 3, 3);
    p.setPen(QPen(Qt::white, 2));
    p.drawLine(r.topLeft() + QPointF(2, 1.5), r.topRight() + QPointF(-2, 1.5));
    p.drawLine(r.topLeft() + QPointF(1.5, 2), r.bottomLeft() + QPointF(1.5, -2));
    p.setPen(QPen(QColor(0x60, 0x60, 0x60), 2));
    p.drawLine(r.bottomLeft() + QPointF(2, -1.5), r.bottomRight() + QPointF(-2, -1.5));
    p.drawLine(r.topRight() + QPointF(-1.5, 2), r.bottomRight() + QPointF(-1.5, -2));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x30, 0x30, 0x30), 1));
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);

    // Leaves six pixels around the mark, so a 52-pixel cell carries a 40-pixel mark and the bevel
    // stays visible.
    const QRectF m = r.adjusted(6, 6, -6, -6);
    if (marque == 2) {
        QLinearGradient rouge(m.topLeft(), m.bottomRight());
        rouge.setColorAt(0, QColor(0xff, 0x50, 0x40));
        rouge.setColorAt(1, QColor(0xc0, 0x00, 0x00));
        p.setBrush(rouge);
        p.setPen(QPen(QColor(0x80, 0x00, 0x00), 1));
        p.drawRect(m);
    } else if (marque == 1) {
        QRadialGradient vert(m.center() + QPointF(-5, -6), m.width() * 0.75);
        vert.setColorAt(0, QColor(0x8c, 0xff, 0x7a));
        vert.setColorAt(1, QColor(0x00, 0xb0, 0x10));
        p.setBrush(vert);
        p.setPen(QPen(QColor(0x00, 0x60, 0x08), 1));
        p.drawEllipse(m);
    }
    const QPainterPath glyphe = Texte(QString(lettre), Police{34}, r.center() + QPointF(0, 0.5));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 150));
    p.drawPath(glyphe.translated(0.9, 1.0));
    p.setBrush(QColor(0x10, 0x10, 0x10));
    p.drawPath(glyphe);
}

void Titre(QPainter& p)
{
    // Five cells of the grid spelling the name, marked as a proposal would be,
    // over the year in gold.
    const QString nom = QStringLiteral("ZIRVO");
    // Read in step with the letters of `nom`, so a change of name needs five letters and five
    // marks, or new loop and width counts.
    const int marques[5] = {2, 1, 2, 0, 1};
    const double cote = 52, ecart = 5;
    // Centres the row in the 300-pixel picture: 5 * 52 + 4 * 5 = 280, so it starts at 10 and ends
    // at 290.
    const double x0 = (300 - (5 * cote + 4 * ecart)) / 2;
    for (int i = 0; i < 5; ++i) {
        const QRectF r(x0 + i * (cote + ecart), 4, cote, cote);
        // Soft shadow under each tile.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 60));
        p.drawRoundedRect(r.translated(2, 2.5), 3, 3);
        Tuile(p, r, nom[i], marques[i]);
    }

    const Police police{50, true, QStringLiteral("DejaVu Sans"), true, 3};
    const QPainterPath annee = Texte(QStringLiteral("2001"), police, QPointF(150, 90));
    const QRectF b = annee.boundingRect();
    // Rules on each side of the year.
    QLinearGradient filet(0, 0, 300, 0);
    filet.setColorAt(0, QColor(0xc8, 0x10, 0x10, 0));
    filet.setColorAt(0.3, QColor(0xc8, 0x10, 0x10));
    filet.setColorAt(0.7, QColor(0xc8, 0x10, 0x10));
    filet.setColorAt(1, QColor(0xc8, 0x10, 0x10, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(filet);
    // The rules are fitted to the measured box of the year: 12 pixels from the picture's edge and
    // 10 from the digits on both sides, so another font or year keeps the gaps.
    p.drawRoundedRect(QRectF(12, b.center().y() - 2, b.left() - 22, 4), 2, 2);
    p.drawRoundedRect(QRectF(b.right() + 10, b.center().y() - 2, 300 - 12 - b.right() - 10, 4), 2, 2);

    p.setBrush(QColor(0, 0, 0, 90));
    p.drawPath(annee.translated(2.5, 3));
    QLinearGradient or_(0, b.top(), 0, b.bottom());
    or_.setColorAt(0, QColor(0xff, 0xf6, 0xb0));
    or_.setColorAt(0.45, QColor(0xff, 0xc8, 0x20));
    or_.setColorAt(0.55, QColor(0xf0, 0x9a, 0x00));
    or_.setColorAt(1, QColor(0xb8, 0x3a, 0x00));
    p.setBrush(or_);
    p.setPen(QPen(QColor(0x5a, 0x1a, 0x00), 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(annee);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 70));
    p.save();
    // Repaints the digits in faint white through a clip on their upper 42%, which gives a
    // hard-edged shine. The restore must follow, or later drawing would be clipped too.
    p.setClipRect(QRectF(0, b.top(), 300, b.height() * 0.42));
    p.drawPath(annee);
    p.restore();
}

// ---------------------------------------------------------------- logo tile

void TuileLogo(QPainter& p)
{
    // A light, seamless tile: a diamond lattice and small letter tiles, each
    // element drawn again across the edges so the copies join.
    const double c = 64;
    p.fillRect(QRectF(0, 0, c, c), QColor(0xe4, 0xeb, 0xf5));
    // Nine shifted copies are painted and the canvas keeps the middle. The "O" centred on (0, 0)
    // therefore leaves a quarter in each corner, and four tiles side by side show it whole.
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy) {
            p.save();
            p.translate(dx * c, dy * c);
            p.setPen(QPen(QColor(0xcf, 0xda, 0xea), 1.2));
            p.setBrush(Qt::NoBrush);
            // The lattice keeps clear of the letter squares (this line is x + y = 32, the nearest
            // corner of the "O" square is at 9 + 9), so the order in which the copies are painted
            // does not matter.
            p.drawLine(QPointF(0, 32), QPointF(32, 0));
            p.drawLine(QPointF(32, 0), QPointF(64, 32));
            p.drawLine(QPointF(64, 32), QPointF(32, 64));
            p.drawLine(QPointF(32, 64), QPointF(0, 32));
            const struct { QPointF centre; const char* lettre; bool rond; } motifs[2] = {
                {QPointF(32, 32), "Z", false}, {QPointF(0, 0), "O", true}};
            for (const auto& m : motifs) {
                const QRectF r(m.centre - QPointF(9, 9), QSizeF(18, 18));
                p.setPen(QPen(QColor(0xc2, 0xcf, 0xe2), 1));
                p.setBrush(QColor(0xee, 0xf2, 0xf9));
                p.drawRoundedRect(r, 2.5, 2.5);
                p.setPen(Qt::NoPen);
                p.setBrush(m.rond ? QColor(0xcd, 0xe9, 0xcf) : QColor(0xf2, 0xd2, 0xd0));
                if (m.rond)
                    p.drawEllipse(r.adjusted(3, 3, -3, -3));
                else
                    p.drawRect(r.adjusted(3, 3, -3, -3));
                p.setBrush(QColor(0xa8, 0xb8, 0xd0));
                p.drawPath(Texte(QString::fromLatin1(m.lettre), Police{11}, m.centre));
            }
            p.restore();
        }
}

// ---------------------------------------------------------------- output

QImage Rend(const Image& image, int echelle)
{
    QImage img(image.taille * echelle, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined contents; without this fill, noise would show wherever the
    // drawing does not paint.
    img.fill(Qt::transparent);
    {
        // The inner block ends the painter before the image is read and replaced below; an image
        // must not be swapped while a painter is still working on it.
        QPainter p(&img);
        p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
        p.scale(echelle, echelle);
        image.dessin(p);
    }
    // The shadow comes before the greying, so a disabled icon has its shadow greyed and faded as
    // well. The scale is passed on to keep blur and offset in proportion.
    if (image.ombre)
        img = AvecOmbre(img, echelle);
    if (image.grise)
        img = Grise(img);
    return img;
}

// The order of the entries is the order of the files in the resource list and of the pictures on
// the contact sheet. A new picture needs nothing more than a line here.
std::vector<Image> Images()
{
    std::vector<Image> v;
    const QSize icone(32, 32);
    auto ajoute = [&](const QString& nom, QSize taille, Dessin d, bool ombre = false, bool grise = false) {
        v.push_back({nom, taille, std::move(d), ombre, grise});
    };
    ajoute("ico0", icone, [](QPainter& p) { FeuTricolore(p, 2); }, true);
    ajoute("ico1", icone, [](QPainter& p) { FeuTricolore(p, 0); }, true);
    ajoute("ico2", icone, Disquette, true);
    ajoute("ico3", icone, Engrenage, true);
    // A disabled variant reuses the drawing of its enabled twin and differs by the last flag, so
    // the two cannot drift apart.
    ajoute("ico4", icone, Engrenage, true, true);
    ajoute("ico5", icone, [](QPainter& p) { Livre(p, QRectF(0, 0, 32, 32)); }, true);
    ajoute("ico6", icone, [](QPainter& p) { Livre(p, QRectF(0, 0, 32, 32)); }, true, true);
    ajoute("ico7", icone, [](QPainter& p) { HautParleur(p, QRectF(0, 0, 32, 32), true); }, true);
    ajoute("ico8", icone, [](QPainter& p) { HautParleur(p, QRectF(0, 0, 32, 32), true); }, true, true);
    ajoute("ico9", icone, [](QPainter& p) { FeuTricolore(p, -1); }, true);
    ajoute("bouton2", icone, Trophee, true);
    ajoute("bouton5", icone, [](QPainter& p) {
        Bulle(p, QColor(0x1c, 0x64, 0xd0), QStringLiteral("i"), Police{24, true, QStringLiteral("DejaVu Serif")},
              QPointF(0, 0.5));
    }, true);
    ajoute("bouton6", icone, [](QPainter& p) {
        Bulle(p, QColor(0x18, 0x9a, 0x3c), QStringLiteral("?"), Police{23}, QPointF(0.3, 0.3));
    }, true);
    ajoute("reg0", icone, [](QPainter& p) {
        Livre(p, QRectF(0, 0, 27, 27));
        // Drawn after the book to lie over its corner. Centre 23.5 and radius 7.8 bring the badge
        // to 31.3, just inside the icon.
        Pastille(p, QPointF(23.5, 23.5), 7.8, QColor(0x20, 0xb0, 0x30), true);
    }, true);
    ajoute("reg1", icone, [](QPainter& p) {
        Livre(p, QRectF(0, 0, 27, 27));
        Pastille(p, QPointF(23.5, 23.5), 7.8, QColor(0xe0, 0x20, 0x18), false);
    }, true);
    ajoute("reg2", icone, [](QPainter& p) { HautParleur(p, QRectF(0, 0, 32, 32), true); }, true);
    ajoute("reg3", icone, [](QPainter& p) {
        // Two pixels to the left, the cone ends near x = 17.3, while the cross with its round ends
        // starts at 17.7. Unshifted, the two would overlap.
        HautParleur(p, QRectF(-2, 0, 32, 32), false);
        CroixRouge(p, QPointF(24.5, 16), 4.6);
    }, true);
    ajoute("boule-jaune", icone, [](QPainter& p) { Boule(p, QColor(0xff, 0xd2, 0x1a), QColor(0x20, 0x14, 0x00), true); });
    ajoute("boule-verte", icone, [](QPainter& p) { Boule(p, QColor(0x3c, 0xd0, 0x2c), QColor(0x08, 0x24, 0x04), true); });
    ajoute("boule-noire", icone, [](QPainter& p) { Boule(p, QColor(0x3a, 0x3a, 0x42), QColor(0xe8, 0xe8, 0xf0), false); });
    ajoute("drapeau-damier", QSize(180, 182), DrapeauDamier);
    // The size stands here twice, once for the canvas and once for the drawing; change both
    // together.
    ajoute("drapeau-fr", QSize(131, 74), [](QPainter& p) { DrapeauFrance(p, QSizeF(131, 74)); });
    ajoute("drapeau-en", QSize(133, 74), [](QPainter& p) { DrapeauRoyaumeUni(p, QSizeF(133, 74)); });
    ajoute("autres-pays", QSize(72, 72), Globe);
    ajoute("titre", QSize(300, 120), Titre);
    ajoute("logo-tile", QSize(64, 64), TuileLogo);
    return v;
}

// Writes paths as pictures/<name> whatever folder the program was given. Since rcc resolves them
// from the place of the qrc file, the output folder must be called "pictures" and lie beside it.
// Names enter the XML as they are, so they must not contain &, < or quotes.
bool EcritQrc(const QString& chemin, const QStringList& fichiers)
{
    QString texte;
    QTextStream s(&texte);
    s << "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/pictures\">\n";
    for (const QString& f : fichiers)
        s << "    <file alias=\"" << f << "\">pictures/" << f << "</file>\n";
    s << "</qresource>\n</RCC>\n";
    s.flush();
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // Success means the whole UTF-8 text was accepted; a shorter count or the -1 of an error makes
    // main stop with a message.
    return fichier.write(texte.toUtf8()) == texte.toUtf8().size();
}

void PlancheContact(const std::vector<Image>& images, const QString& chemin)
{
    // Every picture at twice its size, on the light grey of the panels and on
    // a dark background, with its name; then the small pictures at their own
    // size, enlarged three times pixel for pixel, and the logo tile repeated.
    const int largeur = 1500, marge = 16;
    // The height is a fixed limit that the final copy() crops to what was used; a much longer list
    // of pictures needs a taller canvas.
    QImage planche(largeur, 2400, QImage::Format_RGB32);
    planche.fill(QColor(0x70, 0x70, 0x78));
    QPainter p(&planche);
    p.setRenderHint(QPainter::Antialiasing);
    QFont etiquette(QStringLiteral("DejaVu Sans"));
    etiquette.setPixelSize(13);
    p.setFont(etiquette);
    int x = marge, y = marge, hauteurLigne = 0;
    // Must run before a block is drawn, as it may move x and y to a new row. It starts one when
    // the block would pass the right margin, stepping down by the tallest block of the row just
    // ended; the caller moves x on afterwards.
    auto place = [&](int w, int h) {
        if (x + w > largeur - marge) {
            x = marge;
            y += hauteurLigne + marge;
            hauteurLigne = 0;
        }
        hauteurLigne = std::max(hauteurLigne, h);
    };
    for (const Image& image : images) {
        const QImage img = Rend(image, 2);
        // Two panels side by side, each the picture plus 16 pixels: a 64-pixel rendering takes 2 *
        // 80 = 160. The 46 extra in height are 16 of border and 30 for the name.
        place(img.width() * 2 + 32, img.height() + 46);
        p.fillRect(QRect(x, y, img.width() + 16, img.height() + 16), QColor(0xC0, 0xC0, 0xC0));
        p.drawImage(x + 8, y + 8, img);
        p.fillRect(QRect(x + img.width() + 16, y, img.width() + 16, img.height() + 16), QColor(0x10, 0x18, 0x30));
        p.drawImage(x + img.width() + 24, y + 8, img);
        p.setPen(Qt::white);
        p.drawText(x, y + img.height() + 34, image.nom);
        x += img.width() * 2 + 32 + marge;
    }
    // Putting x at the full width makes the next place() wrap, which starts this group on a fresh
    // row.
    x = largeur;
    for (const Image& image : images) {
        if (image.taille.width() > 32)
            continue;
        // scaled() without a mode picks the nearest pixel, so a 32-pixel icon becomes 96 with hard
        // squares and its real pixels can be judged.
        const QImage img = Rend(image, 1).scaled(image.taille * 3);
        place(img.width() + 16, img.height() + 16);
        p.fillRect(QRect(x, y, img.width() + 16, img.height() + 16), QColor(0xC0, 0xC0, 0xC0));
        p.drawImage(x + 8, y + 8, img);
        x += img.width() + 16 + marge;
    }
    for (const Image& image : images) {
        if (image.nom != QLatin1String("logo-tile"))
            continue;
        x = largeur;
        // Reserves the first block of 4 × 3 tiles, 512 × 384. The second needs no call of its own:
        // it has the same height and runs from 544 to 1056 on the same row.
        place(4 * 64 * 2, 3 * 64 * 2);
        const QImage tuile = Rend(image, 1);
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 3; ++j)
                p.drawImage(QRect(x + i * 128, y + j * 128, 128, 128), tuile);
        x += 4 * 128 + marge;
        const QImage grande = Rend(image, 2);
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 3; ++j)
                p.drawImage(x + i * 128, y + j * 128, grande);
    }
    // The painter must be finished before the sheet is copied and saved.
    p.end();
    planche.copy(0, 0, largeur, std::min(planche.height(), y + hauteurLigne + marge)).save(chemin);
}
}

int main(int argc, char** argv)
{
    // Fonts need a running QGuiApplication, and Texte uses them, so this comes before any picture
    // is rendered.
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: make-pictures <pictures dir> <qrc file> [contact sheet]\n");
        return 2;
    }
    const QString dossier = QString::fromLocal8Bit(argv[1]);
    const QString qrc = QString::fromLocal8Bit(argv[2]);
    if (!QDir().mkpath(dossier)) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    const std::vector<Image> images = Images();
    QStringList fichiers;
    for (const Image& image : images) {
        for (int echelle : {1, 2}) {
            const QString nom = image.nom + (echelle == 2 ? QStringLiteral("@2x.png") : QStringLiteral(".png"));
            // The first failure stops the run with status 1. Files already saved stay on disk, but
            // the resource file is not touched, as it is written after the whole list has
            // succeeded.
            if (!Rend(image, echelle).save(QDir(dossier).filePath(nom))) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(nom));
                return 1;
            }
            // Holds both names of a picture in turn, so the resource file lists the @2x version
            // beside the plain one, where Qt finds it for high-density screens.
            fichiers << nom;
        }
    }
    if (!EcritQrc(qrc, fichiers)) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    if (argc >= 4)
        PlancheContact(images, QString::fromLocal8Bit(argv[3]));
    std::printf("%d pictures written to %s\n", int(fichiers.size()), qPrintable(dossier));
    return 0;
}
