// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FondServeur.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSysInfo>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace {

// Hands a window's background to the X server. DefinitFondServeur checks the platform and the
// pixel ratio, then ProfondeurCompatible checks that the window's pixels are laid out like those
// of a QImage. A plain colour is then set directly, while a tile is flattened by TuileOpaque and
// sent by EnvoieTuile. Each refusal returns false before the window's background has been changed,
// so the caller can still paint it.
struct LibereReponse
{
    // xcb allocates its replies and errors with malloc: they must go to free, not delete.
    void operator()(void* reponse) const { std::free(reponse); }
};
template <typename T>
using Reponse = std::unique_ptr<T, LibereReponse>;

// The window's depth when its pixels are 32-bit words 0x00RRGGBB (0xAARRGGBB
// at depth 32) in the host's byte order, as QImage::Format_RGB32 holds them;
// 0 for any other kind of screen.
int ProfondeurCompatible(xcb_connection_t* connexion, xcb_window_t fenetre)
{
    if (QSysInfo::ByteOrder != QSysInfo::LittleEndian)
        return 0;
    const xcb_setup_t* installation = xcb_get_setup(connexion);
    if (installation->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST)
        return 0;
    const Reponse<xcb_get_window_attributes_reply_t> attributs(
        xcb_get_window_attributes_reply(connexion, xcb_get_window_attributes(connexion, fenetre), nullptr));
    if (!attributs)
        return 0;

    int profondeur = 0;
    // The attributes give only the visual's id; its depth is that of the list it stands in, so the
    // screens are searched for it.
    for (auto ecran = xcb_setup_roots_iterator(installation); ecran.rem && !profondeur; xcb_screen_next(&ecran)) {
        for (auto p = xcb_screen_allowed_depths_iterator(ecran.data); p.rem && !profondeur; xcb_depth_next(&p)) {
            for (auto v = xcb_depth_visuals_iterator(p.data); v.rem; xcb_visualtype_next(&v)) {
                if (v.data->visual_id != attributs->visual)
                    continue;
                const bool rvb = v.data->_class == XCB_VISUAL_CLASS_TRUE_COLOR && v.data->red_mask == 0xFF0000u
                    && v.data->green_mask == 0x00FF00u && v.data->blue_mask == 0x0000FFu;
                if (rvb && (p.data->depth == 24 || p.data->depth == 32))
                    profondeur = p.data->depth;
                // The visual is found: if its masks did not suit, the depth stays 0 and the window
                // is refused.
                break;
            }
        }
    }
    if (!profondeur)
        return 0;
    // A depth of 24 does not settle how pixels are sent: a server may pack them in 24 bits, which
    // would not match the 32-bit words of the image's rows.
    for (auto f = xcb_setup_pixmap_formats_iterator(installation); f.rem; xcb_format_next(&f)) {
        if (f.data->depth == profondeur)
            return f.data->bits_per_pixel == 32 && f.data->scanline_pad == 32 ? profondeur : 0;
    }
    return 0;
}

// The tile laid on the colour, as the server will repeat it: opaque.
QImage TuileOpaque(const QPixmap& tuile, const QColor& couleur)
{
    QImage image(tuile.size(), QImage::Format_RGB32);
    image.fill(couleur);
    QPainter peintre(&image);
    peintre.drawPixmap(0, 0, tuile);
    return image;
}

// The tile as a pixmap of the server, or 0 when the server refuses it.
xcb_pixmap_t EnvoieTuile(xcb_connection_t* connexion, xcb_window_t fenetre, int profondeur, const QImage& image)
{
    const xcb_pixmap_t pixmap = xcb_generate_id(connexion);
    // The checked form waits for the server's answer, so a refusal is known before anything is
    // drawn into the pixmap.
    const Reponse<xcb_generic_error_t> erreur(xcb_request_check(
        connexion, xcb_create_pixmap_checked(connexion, uint8_t(profondeur), pixmap, fenetre,
                                             uint16_t(image.width()), uint16_t(image.height()))));
    if (erreur)
        return 0;
    const xcb_gcontext_t contexte = xcb_generate_id(connexion);
    xcb_create_gc(connexion, contexte, pixmap, 0, nullptr);
    // In pieces of whole rows, each within the largest request the server takes.
    const auto ligne = uint32_t(image.bytesPerLine());
    // The server's limit is counted in units of four bytes.
    const uint64_t requeteMaxi = uint64_t(xcb_get_maximum_request_length(connexion)) * 4;
    // Room is left for the request's own header, and a piece never exceeds 1 MiB. At 1920 pixels a
    // row takes 7680 bytes, so a 1 MiB piece holds 136 rows.
    const uint64_t parRequete = std::min<uint64_t>(requeteMaxi > 64 ? requeteMaxi - 64 : 0, 1u << 20);
    // At least one row, or the loop below would not advance.
    const int rangees = std::max(1, int(parRequete / ligne));
    for (int y = 0; y < image.height(); y += rangees) {
        const int n = std::min(rangees, image.height() - y);
        xcb_put_image(connexion, XCB_IMAGE_FORMAT_Z_PIXMAP, pixmap, contexte, uint16_t(image.width()), uint16_t(n), 0,
                      int16_t(y), 0, uint8_t(profondeur), uint32_t(n) * ligne, image.constScanLine(y));
    }
    xcb_free_gc(connexion, contexte);
    return pixmap;
}

} // namespace

bool DefinitFondServeur(QWidget& fenetre, const QColor& couleur, const QPixmap& tuile)
{
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connexion = x11 ? x11->connection() : nullptr;
    if (!connexion || fenetre.devicePixelRatioF() != 1.0)
        return false;
    const auto id = xcb_window_t(fenetre.winId());
    const int profondeur = ProfondeurCompatible(connexion, id);
    if (!profondeur)
        return false;

    if (tuile.isNull()) {
        // At depth 32 the top byte is the alpha and must be full to be opaque: pure red gives
        // 0xFFFF0000, against 0x00FF0000 at depth 24.
        const uint32_t pixel = (profondeur == 32 ? 0xFF000000u : 0u) | (couleur.rgb() & 0xFFFFFFu);
        xcb_change_window_attributes(connexion, id, XCB_CW_BACK_PIXEL, &pixel);
    } else {
        const xcb_pixmap_t pixmap = EnvoieTuile(connexion, id, profondeur, TuileOpaque(tuile, couleur));
        if (!pixmap)
            return false;
        xcb_change_window_attributes(connexion, id, XCB_CW_BACK_PIXMAP, &pixmap);
        // The window holds the pixmap as long as it needs it.
        xcb_free_pixmap(connexion, pixmap);
    }
    // Changing the background redraws nothing by itself; clearing does, and a width and height of
    // 0 mean up to the window's far edges.
    xcb_clear_area(connexion, 0, id, 0, 0, 0, 0);
    // Requests wait in xcb's buffer until they are flushed.
    xcb_flush(connexion);
    return true;
}
