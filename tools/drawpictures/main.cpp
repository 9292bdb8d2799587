// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later

// drawpictures: draws Numbrel's pictures (program icon, hint pictures and the
// sky behind the "new number" dialog) and writes them into a directory.
//
//     drawpictures <outdir>
//
// The pixel art is kept here as character grids so that every pixel is chosen
// by hand. The sky is computed pixel by pixel from fixed cloud layouts with
// plain arithmetic, so every run writes exactly the same bytes.

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string_view>
#include <vector>

namespace
{

// The standard 16-colour Windows palette (only the entries used here).
constexpr QRgb Black = qRgb(0, 0, 0);
constexpr QRgb Maroon = qRgb(128, 0, 0);
constexpr QRgb Teal = qRgb(0, 128, 128);

struct Ink {
    char symbol;
    QRgb colour;
};

[[noreturn]] void fail(const QString& message)
{
    std::fprintf(stderr, "drawpictures: %s\n", qPrintable(message));
    std::exit(1);
}

// Turns a character grid into an opaque image. Every row must have the same
// length and every character must appear in the legend.
QImage fromGrid(std::string_view name, std::span<const char* const> rows,
                std::span<const Ink> legend)
{
    const auto what = QString::fromUtf8(name.data(), qsizetype(name.size()));
    if (rows.empty())
        fail(what + QStringLiteral(": empty grid"));
    const int width = int(std::string_view(rows.front()).size());
    const int height = int(rows.size());
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        const std::string_view row(rows[std::size_t(y)]);
        if (int(row.size()) != width)
            fail(QStringLiteral("%1: row %2 is %3 wide, expected %4")
                     .arg(what)
                     .arg(y)
                     .arg(row.size())
                     .arg(width));
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const auto ink = std::find_if(legend.begin(), legend.end(),
                                          [&](const Ink& i) { return i.symbol == row[x]; });
            if (ink == legend.end())
                fail(QStringLiteral("%1: unknown symbol '%2' at %3,%4")
                         .arg(what)
                         .arg(QLatin1Char(row[x]))
                         .arg(x)
                         .arg(y));
            line[x] = ink->colour;
        }
    }
    return image;
}

QImage requireSize(QImage image, int width, int height, std::string_view name)
{
    if (image.width() != width || image.height() != height)
        fail(QStringLiteral("%1 is %2x%3, expected %4x%5")
                 .arg(QString::fromUtf8(name.data(), qsizetype(name.size())))
                 .arg(image.width())
                 .arg(image.height())
                 .arg(width)
                 .arg(height));
    return image;
}

// ---------------------------------------------------------------------------
// Program icon: a rising row of slanted strokes, like a tally that grows into
// a bar chart - the guesses closing in on the number.

constexpr Ink iconInks[] = {{'.', Teal}, {'#', Black}, {'m', Maroon}};

constexpr const char* icon32Grid[] = {
    "................................", "................................",
    "................................", "................................",
    "................................", "................................",
    "................................", "................................",
    "................................", "................................",
    "................................", "................................",
    "................................", "................................",
    "....................###m........", "....................###m........",
    ".....................###m.......", "...............###m..###m.......",
    "................###m..###m......", "................###m..###m......",
    "...........###m..###m..###m.....", "...........###m..###m..###m.....",
    "............###m..###m..###m....", "......###...###m..###m..###m....",
    ".......###...###m..###m..###m...", ".......###...###m..###m..###m...",
    "..###...###...###m..###m..###m..", "..###...###...###m..###m..###m..",
    "................................", "................................",
    "................................", "................................",
};

// The small sizes are drawn each for its own size; a scaled-down 32x32 turns
// to mush. At 22 and 24 the strokes are two pixels wide with a maroon edge,
// at 16 one pixel.
constexpr const char* icon16Grid[] = {
    "................", "................", "................", "................",
    "................", "................", ".........#m.....", "..........#m....",
    ".......#m.#m....", "........#m.#m...", ".....#m.#m.#m...", "......#m.#m.#m..",
    "...#..#m.#m.#m..", "....#..#m.#m.#m.", ".#..#..#m.#m.#m.", "................",
};

constexpr const char* icon22Grid[] = {
    "......................", "......................", "......................",
    "......................", "......................", "......................",
    "......................", "......................", "......................",
    "..............##m.....", "..............##m.....", "...........##m.##m....",
    "...........##m.##m....", "........##m.##m.##m...", "........##m.##m.##m...",
    ".....##..##m.##m.##m..", ".....##..##m.##m.##m..", "..##..##..##m.##m.##m.",
    "..##..##..##m.##m.##m.", "......................", "......................",
    "......................",
};

constexpr const char* icon24Grid[] = {
    "........................", "........................", "........................",
    "........................", "........................", "........................",
    "........................", "........................", "........................",
    "..............##m.......", "..............##m.......", "...............##m......",
    "..........##m..##m......", "...........##m..##m.....", "......##m..##m..##m.....",
    ".......##m..##m..##m....", ".......##m..##m..##m....", "....##..##m..##m..##m...",
    "....##..##m..##m..##m...", ".##..##..##m..##m..##m..", ".##..##..##m..##m..##m..",
    "........................", "........................", "........................",
};

// ---------------------------------------------------------------------------
// Hint pictures, 41x51 each.

constexpr int hintWidth = 41;
constexpr int hintHeight = 51;

constexpr Ink glyphInks[] = {{'.', Teal}, {'#', Maroon}};

// No suggestion yet.
constexpr const char* questionGrid[] = {
    ".........................................", ".........................................",
    ".........................................", ".........................................",
    ".........................................", ".........................................",
    ".................#######.................", "...............###########...............",
    ".............###############.............", "............#################............",
    "...........###################...........", "...........###################...........",
    "..........#####################..........", "..........########.....########..........",
    ".........########.......########.........", ".........#######.........#######.........",
    ".........#######.........#######.........", ".........#######.........#######.........",
    ".........#######.........#######.........", ".........#######.........#######.........",
    "........................########.........", ".......................########..........",
    ".................##############..........", ".................#############...........",
    ".................#############...........", ".................############............",
    ".................###########.............", ".................#########...............",
    ".................#######.................", ".................#######.................",
    ".................#######.................", ".................#######.................",
    ".................#######.................", ".................#######.................",
    ".........................................", ".........................................",
    ".........................................", ".........................................",
    "..................#####..................", ".................#######.................",
    ".................#######.................", ".................#######.................",
    ".................#######.................", ".................#######.................",
    "..................#####..................", ".........................................",
    ".........................................", ".........................................",
    ".........................................", ".........................................",
    ".........................................",
};

// The game is over.
constexpr const char* exclamationGrid[] = {
    ".........................................", ".........................................",
    ".........................................", ".........................................",
    ".........................................", ".........................................",
    "................#########................", "...............###########...............",
    "...............###########...............", "...............###########...............",
    "...............###########...............", "...............###########...............",
    "...............###########...............", "...............###########...............",
    "...............###########...............", "................#########................",
    "................#########................", "................#########................",
    "................#########................", "................#########................",
    "................#########................", "................#########................",
    "................#########................", "................#########................",
    "................#########................", ".................#######.................",
    ".................#######.................", ".................#######.................",
    ".................#######.................", ".................#######.................",
    ".................#######.................", ".................#######.................",
    ".................#######.................", ".................#######.................",
    ".........................................", ".........................................",
    ".........................................", ".........................................",
    "..................#####..................", ".................#######.................",
    ".................#######.................", ".................#######.................",
    ".................#######.................", ".................#######.................",
    "..................#####..................", ".........................................",
    ".........................................", ".........................................",
    ".........................................", ".........................................",
    ".........................................",
};

// The secret number is higher. Turned upside down it says "lower".
constexpr Ink arrowInks[] = {{'.', Maroon}, {'#', Black}, {'o', Teal}};

constexpr const char* arrowUpGrid[] = {
    ".........................................", ".........................................",
    ".........................................", ".........................................",
    ".........................................", ".........................................",
    ".........................................", ".........................................",
    ".........................................", "....................#....................",
    "...................#o#...................", "..................#ooo#..................",
    ".................#ooooo#.................", "................#ooooooo#................",
    "...............#ooooooooo#...............", "..............#ooooooooooo#..............",
    ".............#ooooooooooooo#.............", "............#ooooooooooooooo#............",
    "...........#ooooooooooooooooo#...........", "..........#ooooooooooooooooooo#..........",
    ".........#ooooooooooooooooooooo#.........", "........#ooooooooooooooooooooooo#........",
    ".......#ooooooooooooooooooooooooo#.......", "......#ooooooooooooooooooooooooooo#......",
    ".....########ooooooooooooooo########.....", ".............#ooooooooooooo#.............",
    ".............#ooooooooooooo#.............", ".............#ooooooooooooo#.............",
    ".............#ooooooooooooo#.............", ".............#ooooooooooooo#.............",
    ".............#ooooooooooooo#.............", ".............#ooooooooooooo#.............",
    ".............#ooooooooooooo#.............", ".............#ooooooooooooo#.............",
    ".............#ooooooooooooo#.............", ".............#ooooooooooooo#.............",
    ".............#ooooooooooooo#.............", ".............#ooooooooooooo#.............",
    ".............#ooooooooooooo#.............", ".............#ooooooooooooo#.............",
    ".............#ooooooooooooo#.............", ".............###############.............",
    ".........................................", ".........................................",
    ".........................................", ".........................................",
    ".........................................", ".........................................",
    ".........................................", ".........................................",
    ".........................................",
};

// ---------------------------------------------------------------------------
// Sky: a light-blue gradient with soft cumulus clouds. Only plain arithmetic
// on doubles is used (no library transcendental functions), so the result
// does not depend on the maths library.

constexpr int skyWidth = 400;
constexpr int skyHeight = 300;

struct Puff {
    double x, y, r;
};

struct Cloud {
    std::vector<Puff> puffs;
    double base; // the flat underside
    double opacity;
};

double clamp01(double v)
{
    return std::clamp(v, 0.0, 1.0);
}

double smoothstep(double edge0, double edge1, double v)
{
    const double t = clamp01((v - edge0) / (edge1 - edge0));
    return t * t * (3.0 - 2.0 * t);
}

double mix(double a, double b, double t)
{
    return a + (b - a) * t;
}

// Integer hash giving a repeatable pseudo-random value in [0, 1) per lattice
// point.
double latticeValue(int x, int y, std::uint32_t seed)
{
    std::uint32_t h = std::uint32_t(x) * 0x8da6b343u ^ std::uint32_t(y) * 0xd8163841u ^ seed;
    h ^= h >> 15;
    h *= 0x2c1b3c6du;
    h ^= h >> 12;
    h *= 0x297a2d39u;
    h ^= h >> 15;
    return double(h & 0xffffffu) / double(0x1000000u);
}

// Smoothly interpolated value noise in [0, 1).
double valueNoise(double x, double y, double cell, std::uint32_t seed)
{
    const double fx = x / cell;
    const double fy = y / cell;
    const int ix = int(std::floor(fx));
    const int iy = int(std::floor(fy));
    const double tx = smoothstep(0.0, 1.0, fx - ix);
    const double ty = smoothstep(0.0, 1.0, fy - iy);
    const double top = mix(latticeValue(ix, iy, seed), latticeValue(ix + 1, iy, seed), tx);
    const double bottom =
        mix(latticeValue(ix, iy + 1, seed), latticeValue(ix + 1, iy + 1, seed), tx);
    return mix(top, bottom, ty);
}

// Cloud density: overlapping round puffs, each fading out towards its rim,
// thinning out quickly below the cloud's base.
double density(const Cloud& cloud, double x, double y)
{
    if (y > cloud.base + 5.0)
        return 0.0;
    double d = 0.0;
    for (const Puff& p : cloud.puffs) {
        const double dx = x - p.x;
        const double dy = y - p.y;
        const double q = (dx * dx + dy * dy) / (p.r * p.r);
        if (q < 1.0)
            d += (1.0 - q) * (1.0 - q);
    }
    return d * smoothstep(cloud.base + 5.0, cloud.base - 5.0, y);
}

struct Colour {
    double r, g, b;
};

Colour mix(const Colour& a, const Colour& b, double t)
{
    return {mix(a.r, b.r, t), mix(a.g, b.g, t), mix(a.b, b.b, t)};
}

std::vector<Cloud> skyClouds()
{
    // Listed back to front. Each cloud is a heap of puffs cut off flat at its
    // base, like a fair-weather cumulus.
    return {
        // A small wisp far off to the upper right.
        {{{354, 37, 9}, {366, 31, 11}, {380, 34, 10}, {391, 39, 7}}, 42, 0.85},
        // A small cloud in the middle of the sky.
        {{{233, 77, 10}, {247, 68, 13}, {263, 71, 12}, {277, 78, 9}}, 84, 0.9},
        // A little one low on the left.
        {{{40, 198, 10}, {55, 189, 13}, {71, 192, 12}, {84, 199, 8}}, 205, 0.9},
        // Big cumulus on the right.
        {{{262, 160, 15},
          {284, 144, 22},
          {314, 126, 30},
          {348, 134, 26},
          {376, 148, 21},
          {396, 160, 15},
          {300, 158, 22},
          {340, 160, 24},
          {372, 166, 16}},
         174,
         1.0},
        // A long, low bank along the bottom.
        {{{130, 294, 22},
          {160, 280, 26},
          {196, 286, 24},
          {228, 272, 30},
          {262, 282, 24},
          {296, 270, 28},
          {332, 280, 26},
          {366, 268, 30},
          {400, 278, 28},
          {180, 306, 26},
          {250, 306, 30},
          {320, 304, 30},
          {390, 306, 28}},
         330,
         1.0},
        // Cloud at the upper right of the dialog's corner of the sky, beside
        // the number box.
        {{{156, 23, 10}, {168, 15, 12}, {182, 11, 13}, {197, 16, 12}, {209, 23, 9}}, 30, 0.95},
        // Bank of cloud at the lower left; its top shows under the buttons.
        {{{-6, 82, 22},
          {18, 71, 22},
          {44, 77, 21},
          {68, 85, 18},
          {90, 93, 15},
          {108, 101, 12},
          {8, 104, 28},
          {42, 106, 28},
          {76, 110, 22},
          {100, 114, 14}},
         126,
         1.0},
    };
}

QImage drawSky()
{
    const Colour zenith{112, 172, 232};
    const Colour horizon{196, 226, 250};
    const Colour white{255, 255, 255};
    const Colour shadow{190, 206, 228};

    QImage image(skyWidth, skyHeight, QImage::Format_RGB32);
    const std::vector<Cloud> clouds = skyClouds();
    for (int y = 0; y < skyHeight; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        const double t = double(y) / double(skyHeight - 1);
        const Colour sky = mix(zenith, horizon, t * t * 0.6 + t * 0.4);
        for (int x = 0; x < skyWidth; ++x) {
            const double px = x + 0.5;
            const double py = y + 0.5;
            Colour c = sky;
            for (std::size_t i = 0; i < clouds.size(); ++i) {
                const Cloud& cloud = clouds[i];
                const double d = density(cloud, px, py);
                if (d <= 0.0)
                    continue;
                const auto seed = std::uint32_t(0x9e3779b9u * (i + 1));
                const double fluff = valueNoise(px, py, 7.0, seed) * 0.6 +
                                     valueNoise(px, py, 3.0, seed ^ 0x5bd1e995u) * 0.4 - 0.5;
                const double alpha = smoothstep(0.10, 0.55, d + fluff * 0.22) * cloud.opacity;
                if (alpha <= 0.0)
                    continue;
                // Light comes from above: where the cloud gets denser further
                // up we are on its underside, which is shaded.
                const double above = density(cloud, px, py - 7.0);
                const double below = density(cloud, px, py + 7.0);
                const double shade = clamp01((above - below) * 0.9 + 0.15);
                const Colour body = mix(white, shadow, shade * shade);
                c = mix(c, body, alpha);
            }
            line[x] = qRgb(int(c.r + 0.5), int(c.g + 0.5), int(c.b + 0.5));
        }
    }
    return image;
}

// ---------------------------------------------------------------------------
// Output.

// Enlarges pixel art pixel by pixel: every pixel becomes a square of
// factor x factor pixels of its own colour, so the picture stays sharp.
QImage enlarged(const QImage& image, int factor)
{
    QImage out(image.width() * factor, image.height() * factor, QImage::Format_RGB32);
    for (int y = 0; y < out.height(); ++y) {
        const auto* source = reinterpret_cast<const QRgb*>(image.constScanLine(y / factor));
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x)
            line[x] = source[x / factor];
    }
    return out;
}

QImage prepared(QImage image)
{
    // A fixed resolution (96 dpi) so that the PNG pHYs chunk never varies.
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    return image;
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        fail(QStringLiteral("cannot write %1: %2").arg(path, file.errorString()));
}

void savePng(const QImage& image, const QString& path)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!prepared(image).save(&buffer, "PNG"))
        fail(QStringLiteral("cannot encode %1").arg(path));
    writeFile(path, bytes);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: drawpictures <outdir>\n");
        return 2;
    }
    const QString outDir = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(outDir))
        fail(QStringLiteral("cannot create %1").arg(outDir));
    const QDir dir(outDir);

    const QImage icon16 = requireSize(fromGrid("icon16", icon16Grid, iconInks), 16, 16, "icon16");
    const QImage icon22 = requireSize(fromGrid("icon22", icon22Grid, iconInks), 22, 22, "icon22");
    const QImage icon24 = requireSize(fromGrid("icon24", icon24Grid, iconInks), 24, 24, "icon24");
    const QImage icon32 = requireSize(fromGrid("icon32", icon32Grid, iconInks), 32, 32, "icon32");
    const QImage icon48 = enlarged(icon24, 2);
    savePng(icon32, dir.filePath(QStringLiteral("icon.png")));
    // The sizes of a desktop's icon theme. Above 32 they are enlarged pixel
    // by pixel: 48 from the 24 (from the 32 it would take one and a half
    // pixels per pixel), the others from the 32.
    const struct {
        int size;
        QImage image;
    } themeSizes[] = {{16, icon16},
                      {22, icon22},
                      {24, icon24},
                      {48, icon48},
                      {64, enlarged(icon32, 2)},
                      {128, enlarged(icon32, 4)},
                      {256, enlarged(icon32, 8)}};
    for (const auto& [size, image] : themeSizes)
        savePng(requireSize(image, size, size, "theme icon"),
                dir.filePath(QStringLiteral("icon%1.png").arg(size)));

    const QImage question = fromGrid("question", questionGrid, glyphInks);
    const QImage higher = fromGrid("arrow", arrowUpGrid, arrowInks);
    const QImage lower = higher.mirrored(false, true);
    const QImage over = fromGrid("exclamation", exclamationGrid, glyphInks);
    savePng(requireSize(question, hintWidth, hintHeight, "hint1"),
            dir.filePath(QStringLiteral("hint1.png")));
    savePng(requireSize(higher, hintWidth, hintHeight, "hint2"),
            dir.filePath(QStringLiteral("hint2.png")));
    savePng(requireSize(lower, hintWidth, hintHeight, "hint3"),
            dir.filePath(QStringLiteral("hint3.png")));
    savePng(requireSize(over, hintWidth, hintHeight, "hint4"),
            dir.filePath(QStringLiteral("hint4.png")));

    savePng(drawSky(), dir.filePath(QStringLiteral("sky.png")));
    return 0;
}
