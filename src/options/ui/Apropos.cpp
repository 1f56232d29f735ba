// SPDX-License-Identifier: GPL-3.0-or-later
#include "options/ui/Apropos.h"

#include "options/ui/BandeGravee.h"
#include "options/ui/LanceDocument.h"
#include "platform/Mnemoniques.h"
#include "platform/ImageJeu.h"
#include "platform/PaveImage.h"
#include "platform/PoliceJeu.h"
#include "platform/Twips.h"
#include "resources/Textes.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

namespace {
// Builds and runs a modal window of centred labels over a tiled picture, with one line that can
// open a local document. The documentation path, fixed at construction, decides whether that line
// behaves as a link. An event filter on the two bottom labels and the window's own mouse handler
// both go through Souligne, so the underline follows the pointer. The underline is kept nowhere
// but in the labels' fonts, which LienSouligne reads back.
int Langue(int langage)
{
    return LangueTextes(langage);
}

QLabel* Etiquette(QWidget* parent, const char* nom, const QString& texte, quint32 couleur, const QFont& police)
{
    auto* etiquette = new QLabel(texte, parent);
    etiquette->setObjectName(QString::fromLatin1(nom));
    etiquette->setFont(police);
    QPalette palette = etiquette->palette();
    // The colour is in 0x00BBGGRR order: 0x000080 gives a dark red and 0xFF0000 a pure blue.
    palette.setColor(QPalette::WindowText, CouleurWindows(couleur));
    etiquette->setPalette(palette);
    // Left unfilled so that the tiled background shows around the letters.
    etiquette->setAutoFillBackground(false);
    // Sized after the font is set: Centre and the right-edge check in the constructor rely on this
    // width.
    etiquette->adjustSize();
    return etiquette;
}
}

QString DocumentationZirvo()
{
#ifdef ZIRVO_DOCUMENTATION_INSTALLEE
    // Resolved from the folder of the running program, not from the working directory, so the
    // installed tree can be moved as a whole.
    const QString chemin = QDir(QCoreApplication::applicationDirPath())
                               .filePath(QLatin1String(ZIRVO_DOCUMENTATION_INSTALLEE "/README.md"));
    const QFileInfo fichier(chemin);
    // A missing or unreadable file gives the empty path, which turns the site line into plain
    // text.
    if (fichier.isFile() && fichier.isReadable())
        return fichier.absoluteFilePath();
#endif
    return {};
}

QString LigneEmailZirvo(int langue)
{
    return QStringLiteral("Email : ") + (langue == 0 ? QStringLiteral("aucune") : QStringLiteral("none"));
}

QString CreditAuteurs(int langue)
{
    return langue == 0 ? QStringLiteral("L'équipe Zirvo 2001") : QStringLiteral("The Zirvo 2001 team");
}

Apropos::Apropos(int langage, QWidget* parent, const QString& documentation)
    : DialogueJeu(parent, 5265, 5070, k_cadreTitre | Qt::MSWindowsFixedSizeDialogHint)
    , m_documentation(documentation)
{
    setObjectName(QStringLiteral("Apropos"));
    setWindowModality(Qt::WindowModal);
    PrepareDialogue(this);
    const int langue = Langue(langage);
    setWindowTitle(TexteLangue(IdTexte::APropos, langue));
    // Escape leaves it as its one button does.
    AccepteFermeture(true);
    // Without tracking, moves reach the window only while a button is held, and the underline
    // would stay on after the pointer leaves the link.
    setMouseTracking(true);
    m_tuile = ImageJeu(QStringLiteral("logo-tile"));

    auto* titre = new QLabel(this);
    titre->setObjectName(QStringLiteral("Picture1"));
    const QPixmap imageTitre = ImageJeu(QStringLiteral("titre"));
    titre->setPixmap(imageTitre);
    titre->adjustSize();
    titre->move((width() - titre->width()) / 2, TwipsVersPixels(120));

    const QFont gras = PoliceJeu(8.25, true);
    const QFont normal = PoliceJeu(8.25, false);
    Centre(Etiquette(this, "Label2", LibelleVersion(langue) + QStringLiteral(" B"), 0x000080, gras), 2160);
    Centre(Etiquette(this, "Label1", TexteLangue(IdTexte::RealisePar, langue), 0xFF0000, gras), 2520);
    Centre(Etiquette(this, "VisuAuthor", CreditAuteurs(langue), 0x000000, gras), 2808);

    m_email = Etiquette(this, "Email", LigneEmailZirvo(langue), 0xC00000, normal);
    m_email->move(TwipsVersPixels(360), TwipsVersPixels(3360));
    // The site line names the documentation's folder, shortened in its middle
    // when it would not fit in the right half of the window.
    QString site = langue == 0 ? QStringLiteral("aucun") : QStringLiteral("none");
    if (!m_documentation.isEmpty()) {
        // The line shows only the folder; the tooltip below gives the full path of the document.
        const QString dossier = QDir::toNativeSeparators(QFileInfo(m_documentation).absolutePath());
        // The limit covers the folder alone. In a window 5265 twips wide it is about 2632 - 400 =
        // 2232 twips, and "Site : " comes on top, so a long line starting at 3000 can still pass
        // the right edge; the shift to the left below handles that.
        site = QFontMetrics(normal).elidedText(dossier, Qt::ElideMiddle, width() / 2 - TwipsVersPixels(400));
    }
    m_urlWeb = Etiquette(this, "UrlWeb", QStringLiteral("Site : ") + site, 0x000080, normal);
    m_urlWeb->move(TwipsVersPixels(3000), TwipsVersPixels(3360));
    // Kept inside the window whatever the font's width.
    if (m_urlWeb->geometry().right() >= width() - TwipsVersPixels(60))
        m_urlWeb->move(width() - TwipsVersPixels(60) - m_urlWeb->width(), m_urlWeb->y());
    if (!m_documentation.isEmpty()) {
        m_urlWeb->setCursor(Qt::PointingHandCursor);
        m_urlWeb->setToolTip(QDir::toNativeSeparators(m_documentation));
    }
    // Both labels exist by now, as the filter compares its target with these two pointers. They
    // need tracking of their own to receive moves with no button held.
    for (QLabel* lien : {m_email, m_urlWeb}) {
        lien->setMouseTracking(true);
        lien->installEventFilter(this);
    }

    auto* ok = new QPushButton(TexteLangue(IdTexte::Quitter, langue), this);
    ok->setObjectName(QStringLiteral("OK"));
    RedimensionneTwips(ok, 1812, 372);
    ok->move((width() - ok->width()) / 2, TwipsVersPixels(4560));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    // Centred on the window that opened it.
    if (parent)
        PlaceSurFenetre();
    // Alt and a letter of each caption presses its button.
    PoseMnemoniques(this);
}

QLabel* Apropos::Centre(QLabel* etiquette, int yTwips)
{
    // Uses the label's present width, so the text and font must be final before this call.
    etiquette->move((width() - etiquette->width()) / 2, TwipsVersPixels(yTwips));
    return etiquette;
}

int Apropos::LienSouligne() const
{
    if (m_email->font().underline())
        return 1;
    if (m_urlWeb->font().underline())
        return 2;
    return 0;
}

// Underlines `lien` and takes the underline off the other label; with null neither label matches,
// so both lose it.
void Apropos::Souligne(QLabel* lien)
{
    for (QLabel* etiquette : {m_email, m_urlWeb}) {
        const bool souligne = etiquette == lien;
        // Called at each mouse move, so the font is set only when the underline really changes,
        // which spares needless repaints.
        if (etiquette->font().underline() != souligne) {
            QFont police = etiquette->font();
            police.setUnderline(souligne);
            etiquette->setFont(police);
        }
    }
}

void Apropos::mouseMoveEvent(QMouseEvent* evenement)
{
    // A move that arrives here is over the background, or was passed on by a label that did not
    // keep it.
    Souligne(nullptr);
    QDialog::mouseMoveEvent(evenement);
}

bool Apropos::eventFilter(QObject* objet, QEvent* evenement)
{
    // Only a line that leads somewhere acts as a link; the other takes the
    // underline off, as the background does.
    auto* lien = objet == m_urlWeb && SiteEstUnLien() ? m_urlWeb : nullptr;
    // The event is not consumed here: it goes on to the base class at the end like the events not
    // handled above.
    if (objet == m_email || (objet == m_urlWeb && !lien)) {
        if (evenement->type() == QEvent::Enter || evenement->type() == QEvent::MouseMove)
            Souligne(nullptr);
    } else if (lien) {
        switch (evenement->type()) {
        case QEvent::Enter:
            Souligne(lien);
            break;
        case QEvent::MouseMove:
            // Taken here: a label lets its moves go on to the window, whose
            // own handler (the background) would take the underline off.
            Souligne(lien);
            return true;
        case QEvent::MouseButtonRelease:
            // Qt sends the release to the label that took the press, even when the pointer has
            // left it. Testing the position lets the player cancel by dragging off the link before
            // letting go.
            if (static_cast<QMouseEvent*>(evenement)->button() == Qt::LeftButton
                && lien->rect().contains(static_cast<QMouseEvent*>(evenement)->position().toPoint())) {
                LanceDocumentLocal(m_documentation);
                return true;
            }
            break;
        default:
            break;
        }
    }
    return DialogueJeu::eventFilter(objet, evenement);
}

void Apropos::paintEvent(QPaintEvent*)
{
    QPainter peintre(this);
    // The tiles go first, since they cover the whole window. The etched lines, at 4680 to 4815
    // twips, cross the button's height (4560 to 4932) but pass behind it, because child widgets
    // are painted after their parent.
    PaveImage(peintre, m_tuile, size(), CouleurWindows(0xC0C0C0));
    DessineBandeGravee(peintre, width(), {4680, 4740, 4800});
}

void MontreApropos(QWidget* parent, int langage, const MontreFenetre& montre)
{
    // The window lives on the stack, so `montre` must not return before it is closed.
    Apropos fenetre(langage, parent);
    MontreFenetreModale(fenetre, montre);
}
