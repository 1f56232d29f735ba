// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/ui/Lecture.h"

#include "dictionary/Dictionnaire.h"
#include "dictionary/VerrouDictionnaire.h"
#include "platform/BoitesMessages.h"
#include "platform/PaveImage.h"
#include "platform/Panneau3D.h"
#include "platform/PoliceJeu.h"
#include "platform/Twips.h"
#include "resources/Textes.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>

namespace {
// The thin fixed frame of the window, drawn by the window itself: places of
// the controls count from inside it.
constexpr int Bord = 30;

// The translucent background lets the tiled picture painted by the window show behind the text.
QLabel* Etiquette(QWidget* parent, const QString& nom, const QFont& police)
{
    auto* l = new QLabel(parent);
    l->setObjectName(nom);
    l->setFont(police);
    l->setAttribute(Qt::WA_TranslucentBackground, true);
    return l;
}

// Call it after the text and font are set, as the width is measured here. `haut` counts in twips
// from inside the frame, but the centring uses the full window width, which comes to the same with
// equal borders.
void CentreHorizontalement(QWidget* w, int haut)
{
    w->adjustSize();
    const int largeur = TwipsVersPixels(Lecture::Largeur);
    w->move((largeur - w->width()) / 2, TwipsVersPixels(Bord + haut));
}
}

// Shows a small window while the dictionary is read, then closes by itself. Showing it starts
// m_timer1, whose timeout calls Charge from the event loop; Charge waits out a change in progress,
// fills `dictionnaire` through the reference and accepts the dialog. The system frame is left out
// because paintEvent draws one.
Lecture::Lecture(const QString& chemin, int longueur, int langage, Dictionnaire& dictionnaire,
                 QWidget* parent)
    : DialogueJeu(parent, Largeur, Hauteur, Qt::Dialog | Qt::FramelessWindowHint)
    , m_chemin(chemin)
    , m_longueur(longueur)
    , m_langage(LangueTextes(langage))
    , m_dictionnaire(dictionnaire)
{
    setObjectName(QStringLiteral("Lecture"));
    setFont(PoliceJeu(12, true));

    m_picture1 = new QLabel(this);
    m_picture1->setObjectName(QStringLiteral("Picture1"));

    m_label1 = Etiquette(this, QStringLiteral("Label1"), PoliceJeu(8.25, true));
    QPalette bleu = m_label1->palette();
    bleu.setColor(QPalette::WindowText, CouleurWindows(0x00FF0000));
    m_label1->setPalette(bleu);
    m_label1->setText(LibelleVersion(m_langage) + QStringLiteral(" B"));
    CentreHorizontalement(m_label1, 2760);

    // Stays hidden and without text until Charge knows that the reading starts.
    m_panneau = Etiquette(this, QStringLiteral("Panneau"), font());
    m_panneau->hide();

    m_pourcent = new Panneau3D(this);
    m_pourcent->setObjectName(QStringLiteral("Pourcent"));
    PlaceTwips(m_pourcent, Bord + 120, Bord + 3600, 4572, 252);
    m_pourcent->DefinitBiseau(Panneau3D::TypeBiseau::Enfonce);
    m_pourcent->DefinitCouleurFond(CouleurWindows(0x00FFFFFF));
    m_pourcent->DefinitTypeRemplissage(Panneau3D::TypeRemplissage::GaucheADroite);
    m_pourcent->DefinitRemplissageActif(true);

    static const char* echelle[3] = {"0", "50", "100%"};
    // Left edges chosen against the bar, which runs from 120 to 4692: its middle is 2406, so "50"
    // starts a little before it, at 2280.
    static const int gauches[3] = {120, 2280, 4320};
    for (int i = 0; i < 3; ++i) {
        QLabel* pc = Etiquette(this, QStringLiteral("Pc(%1)").arg(i), PoliceJeu(8.25, false));
        pc->setText(QLatin1String(echelle[i]));
        pc->adjustSize();
        pc->move(TwipsVersPixels(Bord + gauches[i]), TwipsVersPixels(Bord + 3840));
    }

    // One timeout for each start; further tries while a lock is held are scheduled by Charge
    // itself.
    m_timer1.setSingleShot(true);
    m_timer1.setInterval(10);
    connect(&m_timer1, &QTimer::timeout, this, &Lecture::Charge);
}

void Lecture::DefinitImages(const QPixmap& titre, const QPixmap& tuile)
{
    m_picture1->setPixmap(titre);
    // The label takes the size of the picture first, since the centring below uses its width.
    m_picture1->adjustSize();
    const int largeur = TwipsVersPixels(Largeur);
    m_picture1->move((largeur - m_picture1->width()) / 2, TwipsVersPixels(Bord + 240));
    m_tuile = tuile;
    update();
}

// Puts the window 1120 twips below the given corner. Its left edge is 2030 twips from that corner,
// except on the first loading, when it is centred on the screen.
void Lecture::Place(QPoint coinFenetre, bool premierChargement)
{
    const int haut = coinFenetre.y() + TwipsVersPixels(1120);
    int gauche = coinFenetre.x() + TwipsVersPixels(2030);
    if (premierChargement) {
        QScreen* ecran = QGuiApplication::primaryScreen();
        if (parentWidget() && parentWidget()->screen())
            ecran = parentWidget()->screen();
        // The screen's own x is added so that this works on a second monitor: with a screen
        // starting at 1920 and 1920 wide, a window of 320 pixels goes to 1920 + 800 = 2720.
        // Without any screen the offset from the corner is kept.
        if (ecran)
            gauche = ecran->geometry().x() + (ecran->geometry().width() - width()) / 2;
    }
    move(gauche, haut);
}

// Runs the load once and closes the window whatever the outcome. It may return early and be called
// again several times before the load starts; m_charge makes any call after that do nothing.
void Lecture::Charge()
{
    if (m_charge)
        return;
    m_timer1.stop();
    // A word-list tool in the middle of a change: looked at again a little
    // later from the event loop, so the change is read whole.
    if (m_attenteVerrouMs < k_attenteVerrouJeuMs && DictionnaireEnChangement(m_chemin)) {
        // Counts the planned delays, not the time elapsed: 1000 / 20 allows at most 50 further
        // looks, after which the file is read even if the lock is still held. m_charge is still
        // false here, or the next call would return at once.
        m_attenteVerrouMs += k_repriseVerrouJeuMs;
        QTimer::singleShot(k_repriseVerrouJeuMs, this, &Lecture::Charge);
        return;
    }
    m_charge = true;

    m_pourcent->DefinitPourcentRemplissage(0);
    m_panneau->setText(TexteLangue(IdTexte::ChargementDictionnaire, m_langage) + QLatin1Char(' ')
                       + QString::number(m_longueur));
    CentreHorizontalement(m_panneau, 3120);
    m_panneau->show();
    // Paints the label and the empty bar now, because the load below keeps the event loop from
    // doing it.
    repaint();

    // The bar's fill follows each tenth of the load, but it is painted once,
    // when the load is over: the load itself is far shorter than a paint.
    bool avance = false;
    m_resultat = LitDictionnaireDuJeu(m_chemin, m_longueur, m_dictionnaire, [this, &avance](int pourcent) {
        m_pourcent->DefinitPourcentRemplissage(pourcent);
        avance = true;
    });
    // Skipped when the load reported no progress, as the bar then still shows the 0 painted before
    // it.
    if (avance)
        m_pourcent->repaint();
    if (m_resultat == ResultatLecture::FichierIntrouvable)
        MessageErreur(this, MessageEchecFichier(IdTexte::EchecDictionnaireIntrouvable, m_langage));
    else if (m_resultat == ResultatLecture::FichierIncorrect)
        MessageErreur(this, MessageEchecFichier(IdTexte::EchecDictionnaireIncorrect, m_langage));
    // Also reached after a failed load, so an accepted dialog does not mean a loaded dictionary:
    // m_resultat holds the difference.
    accept();
}

void Lecture::showEvent(QShowEvent* evenement)
{
    DialogueJeu::showEvent(evenement);
    // A window hidden and shown again after its load does not start another one.
    if (!m_charge)
        m_timer1.start();
}

// Paints the tiles first, then a frame of two nested one-pixel lines on each side, light at the
// top and left, dark at the bottom and right. Child controls are painted over it afterwards.
void Lecture::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    PaveImage(p, m_tuile, size(), CouleurWindows(0x00C0C0C0));
    // The raised frame of a fixed tool window.
    const QRect r = rect();
    p.setPen(CouleurWindows(0x00C0C0C0));
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(Qt::white);
    p.drawLine(r.topLeft() + QPoint(1, 1), r.topRight() + QPoint(-1, 1));
    p.drawLine(r.topLeft() + QPoint(1, 1), r.bottomLeft() + QPoint(1, -1));
    // The dark lines come after the light ones and so take the shared corners, top right and
    // bottom left. On a 100-pixel square the outer lines lie at 0 and 99, the inner ones at 1 and
    // 98.
    p.setPen(CouleurWindows(0x00404040));
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    p.setPen(CouleurWindows(0x00808080));
    p.drawLine(r.bottomLeft() + QPoint(1, -1), r.bottomRight() + QPoint(-1, -1));
    p.drawLine(r.topRight() + QPoint(-1, 1), r.bottomRight() + QPoint(-1, -1));
}
