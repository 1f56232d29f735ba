// SPDX-License-Identifier: GPL-3.0-or-later
#include "options/ui/Version.h"

#include "platform/Mnemoniques.h"
#include "platform/BoitesMessages.h"
#include "platform/ImageJeu.h"
#include "platform/Panneau3D.h"
#include "platform/PoliceJeu.h"
#include "platform/Twips.h"
#include "resources/Textes.h"
#include "storage/Configuration.h"
#include "storage/Reglages.h"

#include <QCloseEvent>
#include <QPainter>
#include <QPushButton>

namespace {
// The thin dialog frame, drawn by the window itself: places count from inside it.
constexpr int Bord = 30;

const QColor GrisFenetre = CouleurWindows(0x00C0C0C0);
}

Version::Version(Reglages& reglages, const QString& repertoire, QWidget* parent)
    : DialogueJeu(parent, Largeur, Hauteur, Qt::Dialog | Qt::FramelessWindowHint)
    , m_reglages(reglages)
    , m_repertoire(repertoire)
{
    setObjectName(QStringLiteral("Version"));
    setFont(PoliceJeu(8.25, true));

    auto* intro = new Panneau3D(QStringLiteral("ZIRVO 2001"), this);
    intro->setObjectName(QStringLiteral("Intro"));
    PlaceTwips(intro, Bord + 240, Bord + 120, 6516, 612);
    intro->DefinitBiseau(Panneau3D::TypeBiseau::Releve);
    intro->DefinitLargeurBiseau(2);
    intro->DefinitPolice(PoliceJeu(18, true));
    intro->DefinitCouleurTexte(CouleurWindows(0x00800000));

    static const int gauches[3] = {240, 2520, 4800};
    static const int largeurs[3] = {1965, 1995, 1965};
    static const char* images[2] = {"drapeau-fr", "drapeau-en"};
    for (int i = 0; i < 3; ++i) {
        auto* cadre = new Panneau3D(this);
        PlaceTwips(cadre, Bord + gauches[i], Bord + 840, largeurs[i], 1110);
        cadre->setCursor(Qt::PointingHandCursor);
        if (i < 2) {
            cadre->setObjectName(QStringLiteral("Drapeaux(%1)").arg(i));
            cadre->DefinitImageFond(ImageJeu(QLatin1String(images[i])));
            cadre->DefinitStyleImage(Panneau3D::StyleImage::Etire);
        } else {
            // The light-yellow box, with the picture of the other countries centred in it.
            cadre->setObjectName(QStringLiteral("Fond(2)"));
            cadre->DefinitCouleurFond(CouleurWindows(0x00C0FFFF));
            cadre->DefinitBiseau(Panneau3D::TypeBiseau::Enfonce);
            auto* autres = new Panneau3D(cadre);
            autres->setObjectName(QStringLiteral("Drapeaux(2)"));
            const QPixmap image = ImageJeu(QStringLiteral("autres-pays"));
            const QSize taille = image.isNull() ? QSize(0, 0) : image.deviceIndependentSize().toSize();
            autres->setGeometry((cadre->width() - taille.width()) / 2, (cadre->height() - taille.height()) / 2,
                                taille.width(), taille.height());
            autres->DefinitFondTransparent(true);
            autres->DefinitImageFond(image);
            connect(autres, &Panneau3D::Clic, this, [this] { ChoisitLangue(2); });
        }
        connect(cadre, &Panneau3D::Clic, this, [this, i] { ChoisitLangue(i); });

        static const char* legendes[3] = {"Fran\u00e7ais", "English", "Other countries"};
        auto* bouton = new QPushButton(QString::fromUtf8(legendes[i]), this);
        bouton->setObjectName(QStringLiteral("Choix(%1)").arg(i));
        bouton->setFont(PoliceJeu(9.75, true));
        PlaceTwips(bouton, Bord + gauches[i], Bord + 2040, largeurs[i], 375);
        connect(bouton, &QPushButton::clicked, this, [this, i] { ChoisitLangue(i); });
        m_choix[i] = bouton;
    }

    // Centred on the main window.
    if (parent)
        PlaceSurFenetre();
    // Alt and a letter of each caption presses its button.
    PoseMnemoniques(this);
}

void Version::ChoisitLangue(int i)
{
    if (i == 2) {
        MessageAvertissement(this, QStringLiteral("Info"),
                             QStringLiteral("Interface game use only French or English language\n"
                                            "but the word dictionary can be translate in all language.\n"
                                            "See help file for more information"));
        return;
    }
    if (i != 0 && i != 1)
        return;
    m_reglages.Langage = i == 0 ? 0 : 1;
    // A file that cannot be written keeps its old record: the language
    // holds for this run, the question comes back at the next start, and the
    // player is told so in the language just chosen.
    if (!EcritConfiguration(m_repertoire, m_reglages, GuillemetsConfiguration::Commun))
        MessageErreur(this, MessageEchecFichier(IdTexte::EchecEcriture, i));
    accept();
}

void Version::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), GrisFenetre);
    // The etched band behind the buttons: three dark lines, each with a white
    // one 15 twips under it, across the whole window.
    for (const int y : {2160, 2220, 2280}) {
        const int sombre = TwipsVersPixels(Bord + y);
        const int clair = TwipsVersPixels(Bord + y + 15);
        p.setPen(CouleurWindows(0x00404040));
        p.drawLine(0, sombre, width() - 1, sombre);
        p.setPen(Qt::white);
        p.drawLine(0, clair, width() - 1, clair);
    }
    // The raised dialog frame.
    const QRect r = rect();
    p.setPen(Qt::white);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(CouleurWindows(0x00404040));
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    p.setPen(CouleurWindows(0x00808080));
    p.drawLine(r.bottomLeft() + QPoint(1, -1), r.bottomRight() + QPoint(-1, -1));
    p.drawLine(r.topRight() + QPoint(-1, 1), r.bottomRight() + QPoint(-1, -1));
}

