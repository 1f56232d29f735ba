#include "app/Grille95.h"

#include "app/AccessibiliteGrille95.h"
#include "app/SortieSonsJeu.h"
#include "dictionary/FichierDictionnaire.h"
#include "dictionary/NomsFichiers.h"
#include "dictionary/ui/AjoutMot.h"
#include "dictionary/ui/Lecture.h"
#include "game/ui/Brelo.h"
#include "options/ui/CacheBureau.h"
#include "options/ui/Version.h"
#include "platform/BoitesMessages.h"
#include "platform/Forme.h"
#include "platform/ImageJeu.h"
#include "platform/Panneau3D.h"
#include "platform/PoliceJeu.h"
#include "platform/Sablier.h"
#include "platform/Twips.h"
#include "platform/TraductionsQt.h"
#include "resources/Textes.h"
#include "storage/Configuration.h"
#include "storage/ui/DialogueJeu.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QDir>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>

// --- Two controls that preview the keys for the window ---------------------------

// GameTitr: the focus holder, outside the window. It takes the focus at every
// attempt so that no button reacts to Enter or Space; every key it receives
// is the window's.
class ZoneFocus : public QWidget
{
public:
    ZoneFocus(Grille95* grille, QWidget* parent)
        : QWidget(parent)
        , m_grille(grille)
    {
        setFocusPolicy(Qt::StrongFocus);
    }

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        m_grille->ToucheEnfonceeFenetre(e);
        e->accept();
    }
    void keyReleaseEvent(QKeyEvent* e) override
    {
        m_grille->ToucheRelacheeFenetre(e);
        e->accept();
    }
    void paintEvent(QPaintEvent*) override {}

private:
    Grille95* m_grille;
};

// Suivant: the window sees the key first, then the button (Enter or Space
// press it when it has the focus).
class BoutonSuivant : public QPushButton
{
public:
    BoutonSuivant(Grille95* grille, QWidget* parent)
        : QPushButton(parent)
        , m_grille(grille)
    {
        setAutoDefault(true);
        setFocusPolicy(Qt::StrongFocus);
    }

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        // A key held down from the last letter of a word must not go on to
        // press the button that has just appeared.
        if (m_grille->ToucheEnfonceeFenetre(e) && isVisible())
            QPushButton::keyPressEvent(e);
        e->accept();
    }
    void keyReleaseEvent(QKeyEvent* e) override
    {
        m_grille->ToucheRelacheeFenetre(e);
        if (!e->isAutoRepeat() && isVisible())
            QPushButton::keyReleaseEvent(e);
        e->accept();
    }

private:
    Grille95* m_grille;
};

// The grid cover: the window's background colour with a large red cross.
class CacheGrille : public QWidget
{
public:
    using QWidget::QWidget;
    QColor couleur = Qt::black;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), couleur);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(QPen(QColor(0xFF, 0, 0), 5));
        p.drawLine(rect().topLeft(), rect().bottomRight());
        p.drawLine(rect().bottomLeft(), rect().topRight());
    }
};

namespace {

const QColor Noir(0, 0, 0);
const QColor Gris(0x80, 0x80, 0x80);
const QColor GrisClair = CouleurWindows(12632256);  // &H00C0C0C0&
const QColor Bleu = CouleurWindows(0x00FF0000);
const QColor RougeFonce = CouleurWindows(0x000000C0);

// Texts of the command buttons 1 to 6 (button 0 follows the game state).
constexpr std::array<int, 7> k_texteBouton = {200, 204, 206, 208, 210, 212, 214};

Panneau3D* NouveauPanneau(QWidget* parent, const QString& nom, int gauche, int haut, int largeur, int hauteur)
{
    auto* p = new Panneau3D(parent);
    p->setObjectName(nom);
    PlaceTwips(p, gauche, haut, largeur, hauteur);
    return p;
}

QString Nom(const char* base, int indice)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(base)).arg(indice);
}

// A label over a panel: transparent, and the mouse goes to the panel.
Panneau3D* NouvelleEtiquette(QWidget* parent, const QString& nom, int gauche, int haut, int largeur, int hauteur,
                             const QFont& police)
{
    Panneau3D* p = NouveauPanneau(parent, nom, gauche, haut, largeur, hauteur);
    p->DefinitFondTransparent(true);
    p->DefinitPolice(police);
    p->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    return p;
}

// A picture centred in its panel, 10 twips left of the centre and 5 below it
// (the balls of the ball grid).
void PlaceImageBoule(Panneau3D* image, const QWidget* panneau, const QPixmap& pixmap)
{
    const QSize taille = pixmap.isNull() ? QSize(0, 0) : pixmap.deviceIndependentSize().toSize();
    const QRect t = GeometrieTwips(panneau);
    const int l = PixelsVersTwips(taille.width());
    const int h = PixelsVersTwips(taille.height());
    PlaceTwips(image, t.width() / 2 - l / 2 - 10, t.height() / 2 - h / 2 + 5, l, h);
}

int CodeCaractere(const QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Delete: return 0;  // no character
    default: break;
    }
    const QString texte = e->text();
    if (texte.isEmpty())
        return 0;
    return texte.at(0).unicode();
}

// The key code of a key going down, as the game's handlers know it.
int CodeToucheEnfoncee(const QKeyEvent* e)
{
    const int k = e->key();
    switch (k) {
    case Qt::Key_Delete: return 46;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    default: break;
    }
    if ((k >= Qt::Key_A && k <= Qt::Key_Z) || (k >= Qt::Key_0 && k <= Qt::Key_9))
        return k;
    return 0;
}

QPixmap Icone(int indice)
{
    return indice >= 0 && indice <= 9 ? ImageJeu(QStringLiteral("ico%1").arg(indice)) : QPixmap();
}

}

// --- Construction -----------------------------------------------------------------

Grille95::Grille95(DependancesGrille95 dependances, QWidget* parent)
    : QWidget(parent,
              Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
    , m_dependances(std::move(dependances))
    , m_hasard(m_dependances.hasard ? m_dependances.hasard : std::make_shared<HasardSysteme>())
    , m_sons(m_dependances.sons ? m_dependances.sons : std::make_shared<SortieSonsMuette>())
    , m_dictionnaire(6)
    , m_jeu(m_reglages, m_dictionnaire, *m_hasard, *this)
    , m_sequenceur(
          [this](int evenement, Sequenceur::Fin fin) { m_sons->JoueSon(evenement, m_reglages, std::move(fin)); },
          [this](const PasSequence& pas) { FenetrePas(pas); }, m_dependances.sequencesImmediates)
    , m_couleurFond(Noir)
{
    setObjectName(QStringLiteral("Grille95"));
    setFont(PoliceJeu(8.25, true));
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent, true);
    m_imageTitre = ImageJeu(QStringLiteral("titre"));
    m_fondLogo = ImageJeu(QStringLiteral("logo-tile"));
    m_jeu.DefinitLocale(m_dependances.locale);

    ConstruitFenetre();
    m_accessibilite = new AccessibiliteGrille95(*this);

    m_timer1.setInterval(1000);
    m_timer2.setInterval(500);
    m_montre.setInterval(40);
    m_timerDemo.setInterval(500);
    // The game ignores the ticks that come while a sequence plays.
    connect(&m_timer1, &QTimer::timeout, this, [this] {
        m_jeu.TickTimer1();
        Synchronise();
    });
    connect(&m_timer2, &QTimer::timeout, this, [this] {
        m_jeu.TickTimer2();
        Synchronise();
    });
    connect(&m_montre, &QTimer::timeout, this, [this] {
        m_jeu.TickMontre();
        Synchronise();
    });
    connect(&m_timerDemo, &QTimer::timeout, this, [this] {
        m_jeu.TickDemo();
        Synchronise();
    });
    connect(&m_sequenceur, &Sequenceur::Montre, this, [this] { Synchronise(); });
    connect(&m_sequenceur, &Sequenceur::Remplissage, this, &Grille95::ImageRemplissage);
    connect(&m_sequenceur, &Sequenceur::FinRemplissage, this, &Grille95::FinRemplissage);
    connect(&m_sequenceur, &Sequenceur::Termine, this, &Grille95::FinSequence);

    // Until the configuration is read: the width of the layout, with the keyboard.
    setFixedSize(TwipsVersPixels(LargeurClient), TwipsVersPixels(HauteurAvecClavier));
}

Grille95::~Grille95()
{
    // The mask is a window of its own, without a parent.
    delete m_cacheBureau;
}

void Grille95::ConstruitFenetre()
{
    ConstruitBarreCommandes();
    ConstruitColonneGauche();
    ConstruitGrille();
    ConstruitColonneDroite();
    ConstruitClavier();

    // The focus holder, far above the window; it keeps the title picture.
    m_gameTitr = new ZoneFocus(this, this);
    m_gameTitr->setObjectName(QStringLiteral("GameTitr"));
    const QSize t = m_imageTitre.isNull() ? QSize(1, 1) : m_imageTitre.deviceIndependentSize().toSize();
    m_gameTitr->setGeometry(0, TwipsVersPixels(-10000), t.width(), t.height());
    m_gameTitr->setFocus();

    // F1: the help file at its contents, as the help command.
    auto* aide = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(aide, &QShortcut::activated, this, [this] { OuvreAide(); });
}

void Grille95::ConstruitBarreCommandes()
{
    m_fondBout = NouveauPanneau(this, QStringLiteral("FondBout"), 0, 0, 9720, 780);
    m_fondBout->DefinitBiseau(Panneau3D::TypeBiseau::Releve);
    for (int i = 0; i < 7; ++i) {
        Panneau3D* b = NouveauPanneau(m_fondBout, Nom("Bouton", i), 0, 6, 1000, 768);
        b->DefinitAlignement(Qt::AlignHCenter | Qt::AlignBottom);
        b->DefinitLargeurBiseau(2);
        m_bouton[i] = b;
        Panneau3D* img = NouvelleEtiquette(b, Nom("BoutImg", i), 0, 45, 480, 480, font());
        img->DefinitStyleImage(Panneau3D::StyleImage::Centre);
        m_boutImg[i] = img;
        connect(b, &Panneau3D::SourisDeplacee, this, [this, i] { SurvolBouton(i); });
        connect(b, &Panneau3D::Clic, this, [this, i] { CommandeBouton(i); });
    }
    m_boutImg[2]->DefinitImageFond(ImageJeu(QStringLiteral("bouton2")));
    m_boutImg[5]->DefinitImageFond(ImageJeu(QStringLiteral("bouton5")));
    m_boutImg[6]->DefinitImageFond(ImageJeu(QStringLiteral("bouton6")));
    PlaceBoutons();
}

void Grille95::ConstruitColonneGauche()
{
    auto titre = [this](int i, int gauche, int haut, int largeur, int hauteur) {
        Panneau3D* t = NouveauPanneau(this, Nom("TitreFond", i), gauche, haut, largeur, hauteur);
        t->DefinitBiseau(Panneau3D::TypeBiseau::Releve);
        m_titreFond[i] = t;
        RelieEteintBouton(t);
        return t;
    };

    // The title bar under the logo, behind the five tiles.
    titre(1, 120, 876, 1812, 252);
    static const int gauches[5] = {120, 516, 900, 1296, 1680};
    static const char* lettres[5] = {"Z", "I", "R", "V", "O"};
    for (int i = 0; i < 5; ++i) {
        Panneau3D* tuile = NouveauPanneau(this, Nom("logo", i), gauches[i], 876, 252, 252);
        tuile->DefinitBiseau(Panneau3D::TypeBiseau::Releve);
        m_logo[i] = tuile;
        auto* forme = new Forme(tuile);
        forme->setObjectName(Nom("Fond", i));
        PlaceTwips(forme, 10, 10, 230, 230);
        forme->Efface();
        m_fondLogoForme[i] = forme;
        Panneau3D* lettre = NouvelleEtiquette(tuile, Nom("Lets", i), 0, 0, 252, 252, font());
        lettre->DefinitTexte(QLatin1String(lettres[i]));
        m_lets[i] = lettre;
    }

    titre(0, 120, 1200, 1812, 252);
    m_temps = NouveauPanneau(this, QStringLiteral("Temps"), 120, 1452, 1812, 360);
    m_temps->DefinitBiseau(Panneau3D::TypeBiseau::Enfonce);
    m_temps->DefinitTypeRemplissage(Panneau3D::TypeRemplissage::GaucheADroite);
    RelieEteintBouton(m_temps);
    m_infoTimer = NouvelleEtiquette(m_temps, QStringLiteral("InfoTimer"), 0, 40, 1812, 280, PoliceJeu(12, true));
    // The countdown stays readable over the blue fill as over the rest.
    m_infoTimer->DefinitJaugeSousTexte(m_temps);

    titre(2, 120, 1896, 1812, 252)->DefinitTexte(QStringLiteral("Score"));
    m_score1 = NouveauPanneau(this, QStringLiteral("Score(1)"), 120, 2148, 1812, 360);
    m_score1->DefinitBiseau(Panneau3D::TypeBiseau::Enfonce);
    m_score1->DefinitPolice(PoliceJeu(12, true));
    RelieEteintBouton(m_score1);

    for (int k = 0; k < 25; ++k) {
        Panneau3D* r = NouveauPanneau(this, Nom("Roue", k), 120 + 360 * (k % 5), 2592 + 360 * (k / 5), 372, 372);
        r->DefinitBiseau(Panneau3D::TypeBiseau::Releve);
        r->DefinitCouleurFond(GrisClair);
        r->DefinitTypeRemplissage(Panneau3D::TypeRemplissage::Cercle);
        RelieEteintBouton(r);
        m_roue[k] = r;
        m_roueIco[k] = NouvelleEtiquette(r, Nom("RoueIco", k), 0, 0, 0, 0, font());
        m_roueIco[k]->hide();
    }

    titre(3, 120, 4500, 1812, 252);
    m_alerteur = NouveauPanneau(this, QStringLiteral("Alerteur"), 120, 4752, 1812, 588);
    m_alerteur->DefinitBiseau(Panneau3D::TypeBiseau::Enfonce);
    m_alerteur->DefinitPolice(PoliceJeu(9.75, true));
    RelieEteintBouton(m_alerteur);
    m_bouleNoire = NouveauPanneau(m_alerteur, QStringLiteral("BouleNoire"), 660, 60, 492, 492);
    m_bouleNoire->DefinitTypeRemplissage(Panneau3D::TypeRemplissage::Cercle);
    m_bouleNoire->hide();
    const QPixmap noire = ImageJeu(QStringLiteral("boule-noire"));
    const QSize tn = noire.isNull() ? QSize(0, 0) : noire.deviceIndependentSize().toSize();
    m_boulePict = NouvelleEtiquette(m_bouleNoire, QStringLiteral("BoulePict"),
                                    (492 - PixelsVersTwips(tn.width())) / 2, (492 - PixelsVersTwips(tn.height())) / 2,
                                    PixelsVersTwips(tn.width()), PixelsVersTwips(tn.height()), font());
    m_boulePict->DefinitImageFond(noire);
    m_boulePict->hide();
}

void Grille95::ConstruitGrille()
{
    m_tektonik = NouveauPanneau(this, QStringLiteral("Tektonik"), 2040, 840, 8 * 600 + 10, 4524);
    m_tektonik->DefinitFondTransparent(true);
    RelieEteintBouton(m_tektonik);
    const QFont lettre = PoliceJeu(18, true);
    for (int i = 0; i < 56; ++i) {
        const int c = i % 8;
        const int haut = i < 48 ? 600 * (i / 8) : 3900;
        Panneau3D* cellule = NouveauPanneau(m_tektonik, Nom("Relief", i), 600 * c, haut, 612, 612);
        cellule->DefinitBiseau(Panneau3D::TypeBiseau::Releve);
        cellule->DefinitLargeurBiseau(2);
        RelieEteintBouton(cellule);
        m_relief[i] = cellule;
        if (i < 48) {
            // The mark stays behind the letter.
            auto* marque = new Forme(cellule);
            marque->setObjectName(Nom("Shape2", i));
            PlaceTwips(marque, 60, 60, 495, 495);
            marque->Efface();
            m_shape2[i] = marque;
            m_label1[i] = NouvelleEtiquette(cellule, Nom("Label1", i), 120, 90, 375, 375, lettre);
        } else {
            m_saisie1[c] = NouvelleEtiquette(cellule, Nom("Saisie1", c), 120, 90, 375, 375, lettre);
            m_saisie1[c]->DefinitCouleurTexte(Bleu);
            auto* barre = new Forme(cellule);
            barre->setObjectName(Nom("Under", c));
            PlaceTwips(barre, 192, 480, 252, 48);
            barre->DefinitType(Forme::TypeForme::Rectangle);
            barre->DefinitCouleurRemplissage(CouleurWindows(0x0000FFFF));
            barre->DefinitRemplissagePlein(true);
            barre->DefinitCouleurBordure(Noir);
            barre->DefinitBordureVisible(true);
            barre->hide();
            m_under[c] = barre;
        }
    }
    m_titreSaisie = NouveauPanneau(m_tektonik, QStringLiteral("TitreSaisie"), 0, 3600, 8 * 600 + 10, 312);
    m_titreSaisie->DefinitBiseau(Panneau3D::TypeBiseau::Releve);
    RelieEteintBouton(m_titreSaisie);

    m_suivant = new BoutonSuivant(this, m_tektonik);
    m_suivant->setObjectName(QStringLiteral("Suivant"));
    PlaceTwips(m_suivant, 0, 3900, 8 * 600 + 10, 612);
    m_suivant->setFont(PoliceJeu(12, true));
    m_suivant->hide();
    connect(m_suivant, &QPushButton::clicked, this, [this] {
        m_jeu.ClicSuivant();
        Synchronise();
    });

    auto* cache = new CacheGrille(this);
    cache->setObjectName(QStringLiteral("Cache"));
    PlaceTwips(cache, 2040, 840, 4824, 4524);
    cache->hide();
    m_cache = cache;
}

void Grille95::ConstruitColonneDroite()
{
    auto titre = [this](int i, int haut, int hauteur) {
        Panneau3D* t = NouveauPanneau(this, Nom("TitreFond", i), 6960, haut, 1008, hauteur);
        t->DefinitBiseau(Panneau3D::TypeBiseau::Releve);
        m_titreFond[i] = t;
        RelieEteintBouton(t);
        return t;
    };
    auto valeur = [this](const QString& nom, int haut) {
        Panneau3D* v = NouveauPanneau(this, nom, 6960, haut, 1008, 456);
        v->DefinitBiseau(Panneau3D::TypeBiseau::Enfonce);
        v->DefinitPolice(PoliceJeu(12, true));
        v->DefinitTexte(QStringLiteral("0"));
        connect(v, &Panneau3D::Clic, this, [this] { EteintBouton(); });
        return v;
    };

    titre(4, 852, 252);
    m_visuMots1 = valeur(QStringLiteral("VisuMots(1)"), 1104);
    titre(5, 1644, 252);
    m_visuErreurs1 = valeur(QStringLiteral("VisuErreurs(1)"), 1896);

    titre(6, 2436, 300);
    Panneau3D* regles = titre(7, 2736, 1392);
    m_visuPoids = NouveauPanneau(regles, QStringLiteral("VisuPoids"), 12, 48, 972, 612);
    m_visuPoids->DefinitBiseau(Panneau3D::TypeBiseau::Enfonce);
    m_visuPoids->DefinitPolice(PoliceJeu(12, true));
    m_visuPoids->DefinitTexte(QStringLiteral("X 1,00"));
    RelieEteintBouton(m_visuPoids);

    titre(8, 4296, 300);
    Panneau3D* sons = titre(9, 4596, 756);

    // Reg(1) lies over Reg(0) and Reg(3) over Reg(2): the upper one is shown
    // only in the "off" state and then takes the click.
    for (int k = 0; k < 4; ++k) {
        Panneau3D* parent = k < 2 ? regles : sons;
        Panneau3D* reg = NouveauPanneau(parent, Nom("Reg", k), 270, k < 2 ? 690 : 135, 480, 480);
        reg->DefinitFondTransparent(true);
        reg->DefinitStyleImage(Panneau3D::StyleImage::Centre);
        reg->DefinitImageFond(ImageJeu(QStringLiteral("reg%1").arg(k)));
        reg->setCursor(Qt::PointingHandCursor);
        connect(reg, &Panneau3D::Clic, this, [this, k] { BasculeReglage(k); });
        m_reg[k] = reg;
    }
}

void Grille95::ConstruitClavier()
{
    for (int k = 1; k <= 30; ++k) {
        int gauche = 0, haut = 0, largeur = 492, hauteur = 456;
        if (k <= 10) {
            gauche = 2040 + 480 * (k - 1);
            haut = 5412;
        } else if (k <= 20) {
            gauche = 2148 + 480 * (k - 11);
            haut = 5856;
        } else if (k <= 27) {
            gauche = 2292 + 480 * (k - 21);
            haut = 6312;
        } else if (k == 28) {
            gauche = 5652, haut = 6312, largeur = 732;
        } else if (k == 29) {
            gauche = 6372, haut = 6312, largeur = 732;
        } else {
            gauche = 720, haut = 5772, largeur = 612, hauteur = 612;
        }
        Panneau3D* touche = NouveauPanneau(this, Nom("Key", k), gauche, haut, largeur, hauteur);
        touche->DefinitBiseau(Panneau3D::TypeBiseau::Releve);
        touche->DefinitLargeurBiseau(2);
        touche->DefinitCouleurFond(GrisClair);
        touche->DefinitPolice(PoliceJeu(12, true));
        if (k == 28) {
            touche->DefinitCouleurFond(CouleurWindows(0x000080FF));
            touche->DefinitTexte(SymboleWingdings(0xEF));
        } else if (k == 29) {
            touche->DefinitCouleurFond(CouleurWindows(0x0000C000));
            touche->DefinitTexte(SymboleWingdings(0xFC));
        } else if (k == 30) {
            touche->DefinitCouleurFond(CouleurWindows(0x000000FF));
            touche->DefinitTexte(SymboleWingdings(0xFB));
        }
        connect(touche, &Panneau3D::SourisEnfoncee, this, [this, k](Qt::MouseButton b, QPoint) {
            if (b != Qt::LeftButton && b != Qt::RightButton)
                return;
            m_jeu.SourisEnfonceeTouche(k, b == Qt::RightButton);
            Synchronise();
        });
        connect(touche, &Panneau3D::SourisRelachee, this, [this, k](Qt::MouseButton b, QPoint) {
            if (b != Qt::LeftButton && b != Qt::RightButton)
                return;
            m_jeu.SourisRelacheeTouche(k, b == Qt::RightButton);
            Synchronise();
        });
        m_key[k] = touche;
    }
}

void Grille95::RelieEteintBouton(Panneau3D* panneau)
{
    connect(panneau, &Panneau3D::SourisDeplacee, this, [this] { EteintBouton(); });
}

// --- Start-up -------------------------------------------------------------------------

bool Grille95::Demarre()
{
    m_jeu.Initialise();  // keyboard tables and the start-up look of the game
    Partie& partie = m_jeu.partie();
    partie.CompteTouches = 0;
    m_etatMasque = EtatMasque();

    m_repertoire = m_dependances.repertoire.isEmpty() ? QDir::currentPath() : m_dependances.repertoire;
    // One game per folder: a second copy says so and ends before writing anything.
    m_verrou = std::make_unique<VerrouDossier>(m_repertoire);
    if (const QString refus = m_verrou->PrendAuDemarrage(m_dependances.locale); !refus.isEmpty()) {
        MessageAvertissement(this, TitreApplication(), refus);
        return false;
    }

    partie.FenetreVisible = 1;
    partie.ScoresDifferes = 0;
    AfficheSablier();

    AppliqueConfiguration();
    m_jeu.Clavier_INI();
    MiseEnPage();
    CentreFenetre();

    if (m_reglages.Langage == 5)
        ChoisitLangueDemarrage();

    AppliqueLangue();

    if (!ChoisitDictionnaire())
        return false;

    m_jeu.DemarreAnimation();
    Synchronise();
    if (m_reglages.SonsActifs == 1)
        m_sons->DemarreSonOuverture(m_reglages);
    RetireSablier();
    return true;
}

void Grille95::AppliqueConfiguration()
{
    const ResultatConfiguration lu = LitConfiguration(m_repertoire, m_theme.Chargeur(), m_dependances.locale);
    m_reglages = lu.reglages;

    m_couleurFond = CouleurWindows(static_cast<quint32>(m_reglages.MaxiJoueur));
    update();

    if (!isMaximized())
        AjusteHauteur();
    m_jeu.CalculePoids();
}

void Grille95::ChoisitLangueDemarrage()
{
    RetireSablier();
    {
        Version version(m_reglages, m_repertoire, this);
        MontreModal(version);
    }
    AfficheSablier();
    // The window closes only on French or English; should it have been left
    // some other way, this run goes on in French and the question comes back
    // at the next start (the file still says no language was chosen).
    if (m_reglages.Langage != 0 && m_reglages.Langage != 1)
        m_reglages.Langage = 0;
}

int Grille95::MontreModal(QDialog& fenetre)
{
    if (m_dependances.montreModal)
        return m_dependances.montreModal(fenetre);
    return fenetre.exec();
}

void Grille95::FinProgramme(int code)
{
    m_termine = true;
    m_timer1.stop();
    m_timer2.stop();
    m_montre.stop();
    m_timerDemo.stop();
    RetireSablier();
    if (m_dependances.finProgramme)
        m_dependances.finProgramme(code);
    else
        QCoreApplication::exit(code);
}

// --- Layout -------------------------------------------------------------------------------

void Grille95::MiseEnPage()
{
    setFixedWidth(TwipsVersPixels(LargeurClient));
    PlaceBoutons();
    PlaceTwips(m_titreFond[0], 120, 1200, 1812, 252);
    PlaceTwips(m_temps, 120, 1452, 1812, 360);
    DeplaceTwips(m_infoTimer, 0, 40);
    m_titreFond[1]->DefinitTexte(QString());
    for (int i = 0; i < 5; ++i) {
        m_logo[i]->show();
        m_lets[i]->show();
        m_fondLogoForme[i]->show();
    }
    PlaceTwips(m_titreFond[4], 6960, 852, 1008, 252);
    PlaceTwips(m_visuMots1, 6960, 1104, 1008, 456);
    PlaceTwips(m_titreFond[5], 6960, 1644, 1008, 252);
    PlaceTwips(m_visuErreurs1, 6960, 1896, 1008, 456);
    for (int i = 6; i <= 9; ++i)
        m_titreFond[i]->show();
}

void Grille95::PlaceBoutons()
{
    const int w = (LargeurFenetre - 144) / 7;
    for (int i = 0; i < 7; ++i) {
        const QRect g = GeometrieTwips(m_bouton[i]);
        PlaceTwips(m_bouton[i], 100 + w * i, g.y(), w - 10, 768);
        const QRect img = GeometrieTwips(m_boutImg[i]);
        DeplaceTwips(m_boutImg[i], (w - 10 - img.width()) / 2, 45);
    }
}

void Grille95::AjusteHauteur()
{
    if (isMinimized() || isMaximized())
        return;
    m_clavierVisible = m_reglages.Visiclavier == 1;
    setFixedHeight(TwipsVersPixels(m_clavierVisible ? HauteurAvecClavier : HauteurSansClavier));
    for (int k = 1; k <= 30; ++k)
        m_key[k]->setVisible(m_clavierVisible);
}

void Grille95::CentreFenetre()
{
    QScreen* ecran = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!ecran)
        return;
    const QRect zone = ecran->geometry();
    const QRect cadre = frameGeometry();
    const int gauche = zone.x() + (zone.width() - cadre.width()) / 2;
    const int haut = zone.y() + qMax(0, (zone.height() - cadre.height()) / 2);
    move(gauche, haut);
}

// --- Languages ----------------------------------------------------------------------------

QString Grille95::Texte(int numero) const
{
    return TexteLangue(numero, m_reglages.langue());
}

void Grille95::AppliqueLangue()
{
    const int anglais = m_reglages.langue();
    AppliqueTraductionsQt(anglais);
    setWindowTitle(TitreFenetreJeu(anglais));
    m_fichierAide = CheminDonnees(m_repertoire, anglais ? QStringLiteral("zirvo2Ku") : QStringLiteral("zirvo2Kf"));

    for (int i = 1; i < 7; ++i)
        m_bouton[i]->DefinitTexte(Texte(k_texteBouton[i]));
    m_titreFond[0]->DefinitTexte(Texte(216));
    m_titreFond[3]->DefinitTexte(Texte(218));
    m_titreFond[4]->DefinitTexte(Texte(220));
    m_titreFond[5]->DefinitTexte(Texte(222));
    m_titreFond[6]->DefinitTexte(Texte(224));
    m_titreFond[8]->DefinitTexte(Texte(226));
    m_titreSaisie->DefinitTexte(Texte(228));
    m_titreFond[1]->DefinitTexte(QString());
    m_langueAppliquee = true;
    // The icons of commands 0, 1, 3 and 4 back to their normal look (the
    // new-game light lit, also when the animation stopped for the settings
    // window does not start again), and the first caption, from the game state.
    m_jeu.RemetIconesNormales();
    Synchronise();
}

// --- Dictionary ----------------------------------------------------------------------------

void Grille95::PrepareGrille()
{
    m_jeu.PrepareGrille();
    const int n = qBound(5, m_reglages.Nombre, 8);
    const int largeur = n * 600 + 10;
    PlaceTwips(m_tektonik, 2040 + (8 - n) * 300, 840, largeur, 4524);
    RedimensionneTwips(m_titreSaisie, largeur, 312);
    RedimensionneTwips(m_suivant, largeur, 612);
    Synchronise();
}

bool Grille95::ChoisitDictionnaire()
{
    const int longueur = m_reglages.Nombre;
    if (longueur < 5 || longueur > 8)
        return true;  // nothing to load for such a length
    const int langage = m_reglages.Langage;

    AfficheSablier();
    PrepareGrille();
    m_nomFichier = CheminDictionnaire(m_repertoire, longueur, langage);
    m_nomSCO = CheminScores(m_repertoire, longueur);

    const std::optional<TableScores> table = LitScores(m_nomSCO);
    if (!table) {
        MessageErreur(this, Texte(114), Texte(118));
        FinProgramme(1);
        return false;
    }
    m_scores = *table;
    std::array<qint64, 10> valeurs{};
    for (int i = 0; i < 10; ++i)
        valeurs[i] = m_scores.ValeurScore(i);
    m_jeu.DefinitScoresTable(valeurs);

    // The first load of the run is centred on the screen; later ones sit
    // 2030 twips right of the main window's left edge.
    ResultatLecture resultat = ResultatLecture::Ok;
    {
        Lecture lecture(m_nomFichier, longueur, m_reglages.langue(), m_dictionnaire, this);
        lecture.DefinitImages(m_imageTitre, m_fondLogo);
        lecture.Place(pos(), m_premierChargement);
        m_premierChargement = false;
        MontreModal(lecture);
        resultat = lecture.Resultat();
    }
    if (resultat != ResultatLecture::Ok) {
        FinProgramme(1);
        return false;
    }

    for (int r = 0; r < 6; ++r)
        m_finLigne[r] = r * 8 + longueur - 1;
    RetireSablier();
    return true;
}

// --- Command bar ----------------------------------------------------------------------------

void Grille95::SurvolBouton(int i)
{
    const int avant = m_jeu.ecran().BoutonSurvole;
    m_jeu.SurvolBouton(i);
    if (m_jeu.ecran().BoutonSurvole != avant)
        SynchroniseBarre();
}

void Grille95::EteintBouton()
{
    const int avant = m_jeu.ecran().BoutonSurvole;
    m_jeu.EteintBouton();
    if (m_jeu.ecran().BoutonSurvole != avant)
        SynchroniseBarre();
}

void Grille95::CommandeBouton(int i)
{
    if (i < 0 || i > 6 || m_termine || m_fermetureDemandee || m_jeu.SequenceEnCours() || !m_jeu.BoutonActif(i))
        return;
    if (i == 0) {
        const bool nouveauJeu = m_jeu.partie().Etat == EtatJeu::AucunePartie
                                || m_jeu.partie().Etat == EtatJeu::PartieFinie;
        m_jeu.CommandeNouveauOuArret();
        Synchronise();
        // A dictionary without a single word (a file whose header says 0)
        // cannot give a word: the game does not start and says why.
        if (nouveauJeu && !m_jeu.PeutTirerMot())
            MessageErreur(this, Texte(122), Texte(118));
        return;
    }
    // The button stays inset, repainted at once, while its window is open.
    m_boutonEnfonce = i;
    SynchroniseBarre();
    m_bouton[i]->repaint();
    switch (i) {
    case 1: CommandeReglages(); break;
    case 2: OuvreScores(); break;
    case 3: OuvreGestionMots(); break;
    case 4: OuvreSons(); break;
    case 5: OuvreApropos(); break;
    case 6: OuvreAide(); break;
    default: break;
    }
    m_boutonEnfonce = -1;
    if (m_termine)
        return;
    // Flat again: it rises when the mouse next moves over it.
    m_jeu.EteintBouton();
    Synchronise();
}

void Grille95::CommandeReglages()
{
    const int nombreAvant = m_reglages.Nombre;
    const int langageAvant = m_reglages.Langage;
    MemoriseThemeAvantReglages();

    m_jeu.ArreteAnimation();
    Synchronise();
    OuvreReglages();
    ApresReglages(nombreAvant, langageAvant);
}

bool Grille95::ApresReglages(int nombreAvant, int langageAvant)
{
    m_jeu.DemarreAnimation();
    m_boutonEnfonce = -1;
    m_jeu.EteintBouton();

    AppliqueLangue();

    // The settings window minimised the game to refresh the mask: back.
    if (m_etatMasque.FinReglages())
        showNormal();
    if (m_reglages.Nombre != nombreAvant || m_reglages.Langage != langageAvant) {
        if (!ChoisitDictionnaire())
            return false;
    }
    if (!isMinimized() && !isMaximized()) {
        AjusteHauteur();
        m_jeu.Clavier_INI();
    }
    // The colours and textures of the settings, at once: the window is not
    // activated again after its dialog on every desktop.
    AppliqueTheme();
    CentreFenetre();
    Synchronise();
    return true;
}

void Grille95::BasculeReglage(int k)
{
    if (k < 0 || k > 3 || m_termine || m_jeu.SequenceEnCours())
        return;
    m_jeu.BasculeReglage(k);
    // Rewritten after every click, also when the word-check toggle was
    // refused during a game. A file that cannot be written keeps its old
    // contents; the new value holds for this run, and the player is told
    // that it will not be kept, as by the settings window.
    Synchronise();
    if (!EcritConfiguration(m_repertoire, m_reglages, GuillemetsConfiguration::Commun))
        MessageErreur(this, TexteLangue(124, m_reglages.langue()), TexteLangue(118, m_reglages.langue()));
}

// --- Painting the game ---------------------------------------------------------------------------

void Grille95::SynchroniseBarre()
{
    // During a sequence: the game as it was when the step playing was asked.
    const ApercuJeu* apercu = m_sequenceur.ApercuCourant();
    const Ecran& e = apercu ? apercu->ecran : m_jeu.ecran();
    const Partie& p = apercu ? apercu->partie : m_jeu.partie();
    for (int i = 0; i < 7; ++i) {
        Panneau3D* b = m_bouton[i];
        const bool actif = Jeu::BoutonActif(p.Etat, i);
        Panneau3D::TypeBiseau biseau = Panneau3D::TypeBiseau::Aucun;
        if (i == m_boutonEnfonce || i == e.BoutonEnfonce)
            biseau = Panneau3D::TypeBiseau::Enfonce;
        else if (i == e.BoutonSurvole && actif)
            biseau = Panneau3D::TypeBiseau::Releve;
        b->DefinitBiseau(biseau);
        b->DefinitCouleurTexte(actif ? Noir : Gris);
        if (i == 0 || i == 1 || i == 3 || i == 4) {
            int ico = Jeu::IconeBouton(p, e, i);
            if (i == 0 && ico == 0 && e.IconeNouveauJeuEteinte)
                ico = 9;
            if (ico != m_iconeAffichee[i]) {
                m_iconeAffichee[i] = ico;
                m_boutImg[i]->DefinitImageFond(Icone(ico));
            }
        }
    }
    if (m_langueAppliquee)
        m_bouton[0]->DefinitTexte(Texte(Jeu::TexteBouton0(p.Etat)));
}

void Grille95::Synchronise()
{
    const ApercuJeu* apercu = m_sequenceur.ApercuCourant();
    const Ecran& e = apercu ? apercu->ecran : m_jeu.ecran();
    const Partie& p = apercu ? apercu->partie : m_jeu.partie();

    SynchroniseBarre();

    for (int i = 0; i < 48; ++i) {
        m_label1[i]->DefinitTexte(e.Grille[i].lettre);
        switch (e.Grille[i].marque) {
        case 2: m_shape2[i]->DefinitMarque(Forme::TypeForme::Rectangle, CouleurWindows(0x000000FF)); break;
        case 1: m_shape2[i]->DefinitMarque(Forme::TypeForme::Ovale, CouleurWindows(0x0000FF00)); break;
        default: m_shape2[i]->Efface(); break;
        }
    }
    for (int c = 0; c < 8; ++c) {
        m_saisie1[c]->DefinitTexte(e.Saisie[c].lettre);
        m_saisie1[c]->DefinitCouleurTexte(e.Saisie[c].obligatoire ? RougeFonce : Bleu);
        Forme* barre = m_under[c];
        DeplaceTwips(barre, 192, e.BarresAuRepos ? 480 : -480);
        barre->DefinitBordureVisible(e.BarresAuRepos);
        barre->setVisible(e.BarreVisible[c]);
    }

    for (int k = 1; k <= 30; ++k) {
        Panneau3D* touche = m_key[k];
        touche->DefinitBiseau(e.ToucheEnfoncee[k] ? Panneau3D::TypeBiseau::Enfonce : Panneau3D::TypeBiseau::Releve);
        if (k <= 27)
            touche->DefinitTexte(e.LegendeTouche[k]);
        const bool selonDisposition = (k == 20 || k == 27) ? e.ToucheVisible[k] : true;
        touche->setVisible(m_clavierVisible && selonDisposition);
    }

    m_alerteur->DefinitTexte(e.Alerteur);
    m_bouleNoire->setVisible(e.BouleNoireVisible || m_celluleRemplie == -1);
    m_boulePict->setVisible(e.BouleNoireVisible && m_celluleRemplie != -1);

    for (int k = 0; k < 25; ++k) {
        QString nom;
        if (e.Boules[k] == ImageBoule::Jaune)
            nom = QStringLiteral("boule-jaune");
        else if (e.Boules[k] == ImageBoule::Verte)
            nom = QStringLiteral("boule-verte");
        if (nom != m_bouleAffichee[k]) {
            m_bouleAffichee[k] = nom;
            const QPixmap image = nom.isEmpty() ? QPixmap() : ImageJeu(nom);
            m_roueIco[k]->DefinitImageFond(image);
            PlaceImageBoule(m_roueIco[k], m_roue[k], image);
        }
        m_roueIco[k]->setVisible(!nom.isEmpty() && m_celluleRemplie != k);
    }

    m_temps->DefinitRemplissageActif(e.TempsRempli);
    m_temps->DefinitPourcentRemplissage(e.PourcentTemps);
    m_infoTimer->DefinitTexte(e.InfoTimer);

    for (int i = 0; i < 5; ++i) {
        Forme* f = m_fondLogoForme[i];
        switch (e.Logo[i]) {
        case FormeLogo::CercleVert: f->DefinitMarque(Forme::TypeForme::Cercle, CouleurWindows(0x0000FF00)); break;
        case FormeLogo::RectangleRouge: f->DefinitMarque(Forme::TypeForme::Rectangle, CouleurWindows(0x000000FF)); break;
        default: f->Efface(); break;
        }
    }

    m_titreSaisie->DefinitCouleurTexte(e.TitreSaisieBleu ? Bleu : Noir);
    auto* cache = static_cast<CacheGrille*>(m_cache);
    if (cache->couleur != m_couleurFond) {
        cache->couleur = m_couleurFond;
        cache->update();
    }
    cache->setVisible(e.CacheVisible);

    m_visuPoids->DefinitTexte(e.VisuPoids);
    m_visuMots1->DefinitTexte(QString::number(e.VisuMots));
    m_visuErreurs1->DefinitTexte(QString::number(e.VisuErreurs));
    m_score1->DefinitTexte(QString::number(p.Score));

    m_reg[1]->setVisible(m_reglages.MotExistant == 0);
    m_reg[3]->setVisible(m_reglages.SonsActifs == 0);

    // Suivant takes the focus when it appears; otherwise the focus holder keeps it.
    if (m_langueAppliquee)
        m_suivant->setText(Texte(Jeu::TexteSuivant(p.Etat)));
    const bool montreSuivant = e.SuivantVisible;
    m_suivant->setVisible(montreSuivant);
    if (montreSuivant && !m_suivantVisible)
        m_suivant->setFocus();
    else if (!montreSuivant && focusWidget() != m_gameTitr && !AccessibiliteGrille95::GardeFocus(focusWidget()))
        m_gameTitr->setFocus();
    m_suivantVisible = montreSuivant;
    if (m_accessibilite)
        m_accessibilite->Suit(e, p);

    // The timers follow the game once its sequence is over; a sequence asked
    // by the step that just ran starts now (never while a question of that
    // step is still open).
    if (!m_jeu.SequenceEnCours())
        SynchroniseMinuteries(false);
    if (m_questionsOuvertes == 0 && !m_fermetureDemandee)
        m_sequenceur.Lance();
}

void Grille95::SynchroniseMinuteries(bool toucheMontree)
{
    const Minuteries& m = m_jeu.minuteries();
    const Partie& p = m_jeu.partie();
    // Each attempt starts its countdown and blink afresh, also when one
    // attempt follows another within the same event.
    const QString essai = p.Mot1 + QLatin1Char('/') + QString::number(p.EssaiCourant) + QLatin1Char('/')
                          + QString::number(p.NbMotsJoues);
    const bool nouvelEssai = essai != m_essaiChrono;
    if (m.Timer1) {
        if (!m_timer1.isActive() || nouvelEssai)
            m_timer1.start();
    } else {
        m_timer1.stop();
    }
    if (m.Timer2) {
        if (!m_timer2.isActive() || nouvelEssai)
            m_timer2.start();
    } else {
        m_timer2.stop();
    }
    if (m.Timer1 || m.Timer2)
        m_essaiChrono = essai;
    else
        m_essaiChrono.clear();

    if (m.Montre) {
        if (!m_montre.isActive() || toucheMontree)
            m_montre.start();
    } else {
        m_montre.stop();
    }
    if (m.TimerDemo) {
        if (!m_timerDemo.isActive())
            m_timerDemo.start();
    } else {
        m_timerDemo.stop();
    }
}

// --- What the rules ask of the window ---------------------------------------------------------------

bool Grille95::AjoutePas(const PasSequence& pas)
{
    m_sequenceur.Ajoute(pas, ApercuJeu{m_jeu.ecran(), m_jeu.partie()});
    return true;
}

void Grille95::FenetrePas(const PasSequence& pas)
{
    switch (pas.type) {
    case PasSequence::Type::Felicitation: FeliciteBonus(); break;
    case PasSequence::Type::EntreeScore:
        // The lost word, the game-over button and the command bar with no
        // game are on screen before the name is asked.
        ++m_questionsOuvertes;
        Synchronise();
        repaint();
        --m_questionsOuvertes;
        InsereScore();
        break;
    case PasSequence::Type::AnnonceReprise: AnnonceReprise(); break;
    case PasSequence::Type::PartieBloquee: SignalePartieBloquee(); break;
    default: break;
    }
}

Panneau3D* Grille95::PanneauRemplissage(int cellule) const
{
    return cellule == -1 ? m_bouleNoire : (cellule >= 0 && cellule < 25 ? m_roue[cellule] : nullptr);
}

void Grille95::ImageRemplissage(int cellule, int cercle, int pourcent)
{
    Panneau3D* panneau = PanneauRemplissage(cellule);
    if (!panneau)
        return;
    if (m_celluleRemplie != cellule) {
        // The picture comes once the circles are over.
        m_celluleRemplie = cellule;
        QWidget* image = cellule < 0 ? static_cast<QWidget*>(m_boulePict) : m_roueIco[cellule];
        image->hide();
        panneau->show();
        panneau->DefinitTypeRemplissage(Panneau3D::TypeRemplissage::Cercle);
    }
    panneau->DefinitCouleurRemplissage(Sequenceur::CouleursCercles()[size_t(qBound(0, cercle, 2))]);
    panneau->DefinitPourcentRemplissage(pourcent);
    panneau->DefinitRemplissageActif(true);
}

void Grille95::FinRemplissage(int cellule)
{
    if (Panneau3D* panneau = PanneauRemplissage(cellule)) {
        panneau->DefinitRemplissageActif(false);
        panneau->DefinitPourcentRemplissage(0);
    }
    m_celluleRemplie = -2;
}

void Grille95::FinSequence()
{
    m_jeu.FinSequence();
    Synchronise();
}

int Grille95::AjoutMot(const QString& mot)
{
    // The cover with its red cross is over the grid while the question is open.
    ++m_questionsOuvertes;
    Synchronise();
    const int reponse = DemandeAjoutMot(this, m_dictionnaire, m_nomFichier, mot, m_reglages.langue(),
                                        [this](QDialog& f) { return MontreModal(f); });
    --m_questionsOuvertes;
    return reponse;
}

void Grille95::FeliciteBonus()
{
    Brelo brelo(m_reglages.langue(), this);
    MontreModal(brelo);
}

// --- Window events ---------------------------------------------------------------------------------

void Grille95::changeEvent(QEvent* evenement)
{
    QWidget::changeEvent(evenement);
    if (evenement->type() == QEvent::ActivationChange && isActiveWindow()) {
        AppliqueTheme();
        m_jeu.partie().CompteTouches = 0;
        for (int k = 1; k <= 27; ++k)
            m_key[k]->DefinitPolice(PoliceJeu(12, true));
        m_key[28]->DefinitPolice(PoliceJeu(14, true));
        m_key[29]->DefinitPolice(PoliceJeu(16, true));
        m_key[30]->DefinitPolice(PoliceJeu(22, true));
    } else if (evenement->type() == QEvent::WindowStateChange) {
        const auto* changement = static_cast<QWindowStateChangeEvent*>(evenement);
        const bool avant = changement->oldState() & Qt::WindowMinimized;
        const bool maintenant = isMinimized();
        if (avant != maintenant && !m_termine) {
            m_jeu.EtatFenetreChange(maintenant);
            Synchronise();
        }
        ApresRedimensionnement();
    }
}

void Grille95::resizeEvent(QResizeEvent* evenement)
{
    QWidget::resizeEvent(evenement);
    ApresRedimensionnement();
}

void Grille95::ApresRedimensionnement()
{
    // The mask goes with a minimised game and comes back with it; the first
    // resize shows it with the game, unless the game starts minimised.
    switch (m_etatMasque.Redimensionnement(isMinimized(), m_reglages)) {
    case EtatMasque::Action::Montrer: MontreCacheBureau(); break;
    case EtatMasque::Action::Cacher: CacheCacheBureau(); break;
    case EtatMasque::Action::Rien: break;
    }
}

void Grille95::closeEvent(QCloseEvent* evenement)
{
    // Nothing is asked and nothing is saved: the closing sound, then the
    // theme's windows go and the program ends. A close asked while a
    // sequence plays drops the rest of it. The closing sound is cut after a
    // few seconds, so a long one never holds the window; until it ends the
    // window stays, painted, and a second close changes nothing.
    if (!m_fermetureDemandee) {
        m_fermetureDemandee = true;
        m_timer1.stop();
        m_timer2.stop();
        m_montre.stop();
        m_timerDemo.stop();
        m_sequenceur.Abandonne();
        m_sons->Abandonne();
        if (m_termine) {
            m_sonFermetureFini = true;
        } else {
            m_sons->JoueSon(Jeu::SonFermeture, m_reglages, [this] {
                const bool attendue = !m_sonFermetureFini;
                m_sonFermetureFini = true;
                // Called from inside this handler when there is nothing to play.
                if (attendue && m_fermetureEnAttente)
                    QTimer::singleShot(0, this, [this] { close(); });
            }, k_plafondSonFermetureMs);
        }
    }
    if (!m_sonFermetureFini) {
        m_fermetureEnAttente = true;
        evenement->ignore();
        return;
    }
    FermeFenetresTheme();
    evenement->accept();
}

void Grille95::keyPressEvent(QKeyEvent* evenement)
{
    ToucheEnfonceeFenetre(evenement);
    evenement->accept();
}

void Grille95::keyReleaseEvent(QKeyEvent* evenement)
{
    ToucheRelacheeFenetre(evenement);
    evenement->accept();
}

bool Grille95::ToucheEnfonceeFenetre(QKeyEvent* evenement)
{
    if (m_termine)
        return false;
    // A key held down: the server's repeats, flagged by Qt or not, type
    // nothing; the game counts the presses since the last real release.
    if (!ToucheReelle(m_toucheMaintenue, evenement))
        return false;
    m_jeu.ToucheEnfoncee(CodeToucheEnfoncee(evenement));
    const int caractere = CodeCaractere(evenement);
    if (caractere > 0)
        m_jeu.TouchePressee(caractere);
    Synchronise();
    if (!m_jeu.SequenceEnCours())
        SynchroniseMinuteries(caractere > 0);
    return true;
}

void Grille95::ToucheRelacheeFenetre(QKeyEvent* evenement)
{
    // The releases that Qt flags as repeats are not real ones.
    if (m_termine || !ToucheReelle(m_toucheMaintenue, evenement))
        return;
    m_jeu.ToucheRelachee();
    Synchronise();
}

void Grille95::mouseMoveEvent(QMouseEvent* evenement)
{
    EteintBouton();
    QWidget::mouseMoveEvent(evenement);
}

void Grille95::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (!m_fondFenetre.isNull())
        p.drawTiledPixmap(rect(), m_fondFenetre);
    else
        p.fillRect(rect(), m_couleurFond);
}
