// SPDX-License-Identifier: GPL-3.0-or-later
// The textures and skins of Zirvo 2001, drawn from seamless noise.
//
//   make-textures OUTPUT_DIR
//
// writes one PNG per picture into OUTPUT_DIR (texture11.png ... skin04.png).
// Every texture tiles without a seam: its noise is periodic over the tile.
// Skins are laid stretched over panels, so they need no tiling but must stay
// light enough for black captions.
#include <QColor>
#include <QDir>
#include <QGuiApplication>
#include <QImage>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>

namespace {
constexpr double Pi = 3.14159265358979323846;

// A fixed hash of a lattice point: the same pictures on every run.
double Hachage(int x, int y, uint32_t graine)
{
    // The casts to unsigned make overflow wrap in a defined way, for negative coordinates too.
    // Changing any constant or shift here redraws every picture.
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u + graine * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    // Keeps the low 24 bits and divides by their maximum, so both 0 and 1 can come out.
    return (h & 0xFFFFFF) / double(0xFFFFFF);
}

double Lisse(double t)
{
    // Quintic fade: slope and curvature are zero at t = 0 and t = 1, so neighbouring cells join
    // without visible creases. Lisse(0.5) is 0.5.
    return t * t * t * (t * (t * 6 - 15) + 10);
}

int Modulo(int a, int n)
{
    // The C++ remainder takes the sign of a, so -1 % 3 gives -1, which the next line lifts to 2. n
    // must be positive.
    const int r = a % n;
    return r < 0 ? r + n : r;
}

// Value noise over [0,1)², periodic: `px` × `py` lattice cells across the tile.
double Bruit(double u, double v, int px, int py, uint32_t graine)
{
    const double x = u * px;
    const double y = v * py;
    const int x0 = static_cast<int>(std::floor(x));
    const int y0 = static_cast<int>(std::floor(y));
    const double fx = Lisse(x - x0);
    const double fy = Lisse(y - y0);
    // Wrapping the indices is what makes the noise tile. With px = 3 and u near 1, x0 is 2 and its
    // right neighbour 3 becomes 0, the column the tile starts with.
    auto h = [&](int i, int j) { return Hachage(Modulo(i, px), Modulo(j, py), graine); };
    const double a = h(x0, y0) + (h(x0 + 1, y0) - h(x0, y0)) * fx;
    const double b = h(x0, y0 + 1) + (h(x0 + 1, y0 + 1) - h(x0, y0 + 1)) * fx;
    return a + (b - a) * fy;
}

// Fractal sum of octaves, each twice finer and half as strong; 0..1.
double Fbm(double u, double v, int px, int py, int octaves, uint32_t graine, double gain = 0.5)
{
    double somme = 0;
    double poids = 1;
    double total = 0;
    for (int o = 0; o < octaves; ++o) {
        // Doubling whole cell counts keeps each octave periodic over the tile. The seed moves with
        // the octave so that the layers don't repeat the same lattice values.
        somme += poids * Bruit(u, v, px << o, py << o, graine + 17u * o);
        total += poids;
        poids *= gain;
    }
    // Dividing by the summed weights (1.875 for four octaves at gain 0.5) brings the result back
    // to 0..1. At least one octave is needed, or this is 0/0.
    return somme / total;
}

// |noise - 0.5| summed: sharp creases, for marble and stone.
double Turbulence(double u, double v, int px, int py, int octaves, uint32_t graine)
{
    double somme = 0;
    double poids = 1;
    double total = 0;
    for (int o = 0; o < octaves; ++o) {
        // Stretches the noise to -1..1 and folds it at zero, so the crease lies where the noise
        // crosses 0.5.
        somme += poids * std::fabs(Bruit(u, v, px << o, py << o, graine + 31u * o) * 2 - 1);
        total += poids;
        poids *= 0.5;
    }
    return somme / total;
}

QColor Melange(const QColor& a, const QColor& b, double t)
{
    // Lets callers pass a sum that strays a little outside 0..1 and still get a valid colour.
    t = std::clamp(t, 0.0, 1.0);
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
                            a.blueF() + (b.blueF() - a.blueF()) * t);
}

// A colour ramp through several stops, t in 0..1.
QColor Rampe(std::initializer_list<QColor> stops, double t)
{
    const std::vector<QColor> s(stops);
    // Spreads t over the gaps between stops: with four stops, 0.5 becomes 1.5, halfway between
    // s[1] and s[2].
    t = std::clamp(t, 0.0, 1.0) * (s.size() - 1);
    // At t = 1 the index would be the last stop, and s[i + 1] would run past the end; capping it
    // gives a fraction of 1 in the last gap instead. Needs at least two stops, since the
    // subtraction is unsigned.
    const size_t i = std::min(static_cast<size_t>(t), s.size() - 2);
    return Melange(s[i], s[i + 1], t - i);
}

// Calls pixel once per point, with u and v as fractions of the size that stop short of 1. The last
// column is thus one step before the first of the next tile.
QImage Dessine(int w, int h, const std::function<QColor(double u, double v, int x, int y)>& pixel)
{
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixelColor(x, y, pixel(double(x) / w, double(y) / h, x, y));
    return image;
}

// Blue-grey marble with pale veins: the game's background.
QImage Marbre()
{
    return Dessine(192, 192, [](double u, double v, int, int) {
        const double t = Turbulence(u, v, 3, 3, 6, 11);
        // The sine makes one full turn along each side, so the veins meet at the edges; the
        // multiplier of u + v must stay a whole number of turns. The turbulence bends them by
        // shifting the phase.
        const double veine = 0.5 + 0.5 * std::sin(2 * Pi * (u + v) + t * 11.0);
        const double nuage = Fbm(u, v, 4, 4, 4, 13);
        const double fin = Fbm(u, v, 24, 24, 2, 12);
        // The fourth power thins the veins: a veine of 0.5 falls to 0.0625. The weights add up to
        // 1, which keeps k in 0..1.
        const double k = std::pow(veine, 4.0) * 0.6 + nuage * 0.3 + fin * 0.1;
        return Rampe({QColor(30, 42, 88), QColor(58, 78, 134), QColor(104, 124, 176), QColor(196, 206, 230)}, k);
    });
}

// Warm wood grain running across the tile.
QImage Bois()
{
    return Dessine(128, 128, [](double u, double v, int, int) {
        const double deformation = Fbm(u, v, 2, 4, 4, 21) * 3.0;
        // Nine is a whole number of rings, so the fractional part taken below matches at the top
        // and bottom edges.
        const double cernes = v * 9 + deformation;
        const double anneau = cernes - std::floor(cernes);
        const double fibre = Fbm(u, v, 64, 4, 3, 22);
        // Each ring darkens slowly, because the ramp is read at 1 - k, then jumps back to light
        // where anneau drops from 1 to 0.
        const double k = std::pow(anneau, 2.2) * 0.7 + fibre * 0.3;
        return Rampe({QColor(92, 52, 24), QColor(140, 86, 44), QColor(186, 128, 72), QColor(210, 160, 98)}, 1 - k);
    });
}

// Dark blue woven cloth: the desktop mask.
QImage Tissu()
{
    return Dessine(64, 64, [](double u, double v, int x, int y) {
        const int cellule = 4;
        // Checkerboard of 4-pixel blocks. The 64-pixel tile holds 16 per side, an even number, so
        // the alternation carries on across the edge.
        const bool trame = ((x / cellule) + (y / cellule)) % 2 == 0;
        const double position = trame ? double(x % cellule) / cellule : double(y % cellule) / cellule;
        // The added half pixel centres the samples at 0.125, 0.375, 0.625 and 0.875, giving a
        // symmetric bulge across each block.
        const double bombe = std::sin(Pi * (position + 0.5 / cellule)) ;
        const double grain = Fbm(u, v, 16, 16, 3, 31);
        // Swapping the coordinates turns the long streaks from vertical to horizontal on trame
        // blocks.
        const double fils = Fbm(trame ? u * 0 + v : u, trame ? u : v, 64, 4, 2, trame ? 32 : 33);
        const double k = 0.35 + bombe * 0.35 + (grain - 0.5) * 0.35 + (fils - 0.5) * 0.25;
        return Rampe({QColor(10, 16, 44), QColor(28, 44, 100), QColor(66, 90, 156)}, k);
    });
}

// Light parchment with soft fibres and a few freckles.
QImage Papier(int taille, uint32_t graine)
{
    return Dessine(taille, taille, [graine](double u, double v, int, int) {
        const double nuage = Fbm(u, v, 4, 4, 5, graine);
        const double fibres = Fbm(u, v, 32, 8, 2, graine + 1);
        const double tache = Fbm(u, v, 16, 16, 2, graine + 2);
        double k = 0.55 + (nuage - 0.5) * 0.7 + (fibres - 0.5) * 0.25;
        // Darkening starts from zero at the threshold, so freckles have soft rims; it takes at
        // most 0.33 off k.
        if (tache > 0.78)
            k -= (tache - 0.78) * 1.5;
        return Rampe({QColor(176, 148, 104), QColor(222, 202, 160), QColor(244, 232, 204)}, k);
    });
}

// Green baize.
QImage Feutre()
{
    return Dessine(96, 96, [](double u, double v, int, int) {
        const double fond = Fbm(u, v, 6, 6, 4, 41);
        const double poils = Fbm(u, v, 48, 48, 2, 42);
        const double k = 0.5 + (fond - 0.5) * 0.6 + (poils - 0.5) * 0.5;
        return Rampe({QColor(10, 58, 28), QColor(22, 98, 48), QColor(52, 134, 76)}, k);
    });
}

// Grey granite, speckled.
QImage Granit()
{
    return Dessine(96, 96, [](double u, double v, int x, int y) {
        const double fond = Fbm(u, v, 8, 8, 4, 51);
        // Hashed straight from the pixel position, without blending, so each speck is a single
        // pixel.
        const double grain = Hachage(x, y, 52);
        const double cristaux = Turbulence(u, v, 12, 12, 2, 53);
        QColor c = Rampe({QColor(92, 90, 96), QColor(140, 136, 138), QColor(176, 170, 168)}, fond * 0.8 + cristaux * 0.3);
        // The 0.93 test must come before the 0.86 one, which would otherwise take the dark specks
        // as well.
        if (grain > 0.93)
            c = Melange(c, QColor(30, 28, 32), 0.75);
        else if (grain < 0.05)
            c = Melange(c, QColor(232, 222, 214), 0.6);
        else if (grain > 0.86)
            c = Melange(c, QColor(168, 120, 110), 0.5);
        return c;
    });
}

// Brushed aluminium, lit from above: the default skin of the panels.
QImage Alu()
{
    return Dessine(256, 96, [](double u, double v, int, int) {
        // With 96 cells over 96 rows but only 2 or 8 across, the noise stretches into long
        // horizontal scratches.
        const double stries = Fbm(u, v, 2, 96, 3, 61) * 0.6 + Fbm(u, v, 8, 96, 2, 62) * 0.4;
        // Brightest at v = 0.32, falling to about 0.68 at the bottom edge.
        const double lumiere = 1.0 - std::pow(std::fabs(v - 0.32), 1.4) * 0.55;
        const double k = lumiere * 0.8 + (stries - 0.5) * 0.35;
        return Rampe({QColor(150, 154, 160), QColor(196, 200, 206), QColor(236, 238, 242)}, k);
    });
}

// Light sky-blue glass with a soft highlight.
QImage Verre()
{
    return Dessine(256, 96, [](double u, double v, int, int) {
        // Fades from 0.9 to 0.72, drops sharply to 0.55 at v = 0.45, then climbs again; the jump
        // draws the edge of the highlight.
        const double reflet = v < 0.45 ? 0.9 - v * 0.4 : 0.55 + (v - 0.45) * 0.5;
        const double nuance = Fbm(u, v, 3, 2, 3, 71);
        const double k = reflet + (nuance - 0.5) * 0.15;
        return Rampe({QColor(120, 160, 206), QColor(170, 204, 236), QColor(226, 240, 252)}, k);
    });
}

// Pale sandstone.
QImage Gres()
{
    return Dessine(256, 96, [](double u, double v, int x, int y) {
        // Few cells across and many down flatten the noise into horizontal layers.
        const double couches = Fbm(u, v, 2, 12, 4, 81);
        const double grain = Hachage(x, y, 82);
        const double k = 0.5 + (couches - 0.5) * 0.8 + (grain - 0.5) * 0.12;
        return Rampe({QColor(196, 170, 128), QColor(226, 206, 168), QColor(244, 232, 206)}, k);
    });
}
}

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    // Exit status is 2 for a missing argument and 1 when the directory or a picture can't be
    // written.
    if (argc < 2) {
        std::fprintf(stderr, "usage: make-textures OUTPUT_DIR\n");
        return 2;
    }
    const QDir sortie(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(sortie.path()))
        return 1;
    // All the pictures are drawn here, before the first one is saved. The two Papier seeds are 4
    // apart because each call also uses the next two.
    const std::pair<const char*, QImage> images[] = {
        {"texture11", Marbre()},  {"texture12", Bois()},   {"texture13", Tissu()},
        {"texture14", Papier(128, 91)}, {"texture15", Feutre()}, {"texture16", Granit()},
        {"skin01", Alu()},        {"skin02", Papier(192, 95)}, {"skin03", Verre()}, {"skin04", Gres()},
    };
    for (const auto& [nom, image] : images) {
        const QString chemin = sortie.filePath(QString::fromLatin1(nom) + QStringLiteral(".png"));
        // Stops at the first failure; pictures already saved stay in place.
        if (!image.save(chemin, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(chemin));
            return 1;
        }
    }
    return 0;
}
