// SPDX-License-Identifier: GPL-3.0-or-later
#include "options/ui/Regles.h"

#include "storage/PoidsScore.h"
#include "options/PaletteCouleurs.h"
#include "options/PoidsReglages.h"
#include "options/ui/LiaisonsReglages.h"
#include "options/ui/BandeGravee.h"
#include "options/ui/OuvreAide.h"
#include "options/ui/Texture.h"
#include "options/ui/ThemeJeu.h"
#include "platform/Mnemoniques.h"
#include "platform/NomsAccessibles.h"
#include "platform/BoitesMessages.h"
#include "platform/ImageJeu.h"
#include "platform/Panneau3D.h"
#include "platform/PoliceJeu.h"
#include "platform/Twips.h"
#include "resources/Textes.h"
#include "storage/Configuration.h"

#include <QAccessible>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QFontMetrics>
#include <QRadioButton>
#include <QScreen>
#include <QFocusFrame>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>

namespace {

// Two option buttons side by side in a frame: the second one's circle
// stands a clear gap after the first one's caption, and both stay whole in
// the frame (moving a little to the left where the captions need it).
// A check box caption too long for one line goes on two, broken at the last
// space that lets the first line fit, in the window's font made smaller only
// when a line still does not fit.
void LegendeDeuxLignes(QCheckBox* caseACocher, const QString& texte)
{
    const QFont police = caseACocher->parentWidget() ? caseACocher->parentWidget()->font() : caseACocher->font();
    const int largeur = caseACocher->width() - 24;
    const QFontMetrics mesure(police);
    QString legende = texte;
    if (mesure.horizontalAdvance(texte) > largeur) {
        for (qsizetype i = texte.lastIndexOf(QLatin1Char(' ')); i > 0; i = texte.lastIndexOf(QLatin1Char(' '), i - 1)) {
            legende = texte.left(i) + QLatin1Char('\n') + texte.mid(i + 1);
            if (mesure.horizontalAdvance(texte.left(i)) <= largeur)
                break;
        }
    }
    QString plusLongue;
    for (const QString& ligne : legende.split(QLatin1Char('\n')))
        if (mesure.horizontalAdvance(ligne) > mesure.horizontalAdvance(plusLongue))
            plusLongue = ligne;
    caseACocher->setText(legende);
    caseACocher->setFont(PoliceAjustee(police, plusLongue, largeur));
}

void EcarteOptions(QRadioButton* premiere, QRadioButton* seconde)
{
    constexpr int ecart = 8;
    constexpr int bord = 4;
    const QWidget* cadre = premiere->parentWidget();
    // The circle, the space after it and the caption: what is seen.
    auto largeurVue = [](const QRadioButton* option) {
        QStyleOptionButton style;
        style.initFrom(option);
        const QStyle* s = option->style();
        return s->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, &style, option)
            + s->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, &style, option)
            + option->fontMetrics().horizontalAdvance(option->text()) + 1;
    };
    const int largeur1 = largeurVue(premiere);
    const int largeur2 = largeurVue(seconde);
    const int droite = cadre->width() - bord;
    int x1 = premiere->x();
    int x2 = std::max(seconde->x(), x1 + largeur1 + ecart);
    if (x2 + largeur2 > droite) {
        x2 = droite - largeur2;
        x1 = std::max(bord, std::min(x1, x2 - ecart - largeur1));
    }
    premiere->setGeometry(x1, premiere->y(), x2 - x1, premiere->height());
    seconde->setGeometry(x2, seconde->y(), std::max(largeur2, std::min(seconde->width(), droite - x2)), seconde->height());
}
TextureConfiguration TextureDeRangee(int rangee)
{
    switch (rangee) {
    case 0:
        return TextureConfiguration::FondJeu;
    case 1:
        return TextureConfiguration::FondBureau;
    default:
        return TextureConfiguration::Peau;
    }
}

// The fields of the colour section's rows (game, desktop, panels): colour
// or texture, and the texture's path; the colours of the first two.
const QString k_champsRemplissage[3] = {QStringLiteral("TypColJeu"), QStringLiteral("TypColBur"),
                                        QStringLiteral("TypColTxt")};
const QString k_champsTexture[3] = {QStringLiteral("Futur1"), QStringLiteral("Futur2"), QStringLiteral("Futur4")};
const QString k_champsCouleur[2] = {QStringLiteral("MaxiJoueur"), QStringLiteral("Fondclavier")};
const QString k_visibles = QStringLiteral("OptionVal");
const QString k_aleatoires = QStringLiteral("Aleatoire");
const QString k_obligatoires = QStringLiteral("Futur3");

// The tops of the three rows of the colour section, in twips inside its frame.
constexpr int k_hautOnglets[3] = {200, 620, 1020};
}

Regles::Regles(const LiensReglages& liens, QWidget* parent)
    : DialogueJeu(parent, 7845, 5955, k_cadreTitre | Qt::MSWindowsFixedSizeDialogHint)
    , m_liens(liens)
    , m_reglages(*liens.reglages)
    , m_objet(ObjetDonneOuPropre(liens.objet, *liens.reglages, m_objetPropre))
    , m_objetAjoutes(ObjetDonneOuPropre(liens.objetAjoutes, m_ajoutesPropres, m_objetAjoutesPropre))
    , m_ajoutesOuverture(m_objetAjoutes.valeurs())
    , m_couleursRetenues(*liens.reglages)
    , m_objetCouleurs(m_couleursRetenues)
{
    setObjectName(QStringLiteral("regles"));
    // Modal to the game window only, so that the help it opens stays usable.
    setWindowModality(Qt::WindowModal);
    PrepareDialogue(this);
    Construit();
    Lie();
    Ouvre();
}

int Regles::Langue() const
{
    return m_reglages.langue();
}

// Makes a number panel and the bar that sets it, both owned by the frame. They are not linked
// here: the number is written by the bar's handler or by AfficheCompteurs, so a new pair needs one
// or the other.
Regles::Valeur Regles::CreeValeur(QWidget* cadre, const char* nomPanneau, const char* nomBarre, int xPanneau,
                                  int yPanneau, int xBarre, int yBarre, int mini, int maxi)
{
    Valeur valeur;
    valeur.panneau = new Panneau3D(cadre);
    valeur.panneau->setObjectName(QString::fromLatin1(nomPanneau));
    valeur.panneau->DefinitBiseau(Panneau3D::TypeBiseau::Enfonce);
    valeur.panneau->DefinitLargeurBiseau(2);
    valeur.panneau->DefinitCouleurFond(Qt::white);
    valeur.panneau->DefinitCouleurTexte(CouleurWindows(0x800000));
    valeur.panneau->DefinitPolice(PoliceJeu(14, true));
    PlaceTwips(valeur.panneau, xPanneau, yPanneau, 495, 495);

    valeur.barre = new QScrollBar(Qt::Vertical, cadre);
    valeur.barre->setObjectName(QString::fromLatin1(nomBarre));
    valeur.barre->setRange(mini, maxi);
    valeur.barre->setSingleStep(1);
    // A click beside the slider moves by one unit too, as the arrows do.
    valeur.barre->setPageStep(1);
    // A click leaves the focus where it was; Tab reaches the bar, so that the
    // keyboard alone sets every value. Enter still goes to the invisible
    // default button, which does nothing.
    valeur.barre->setFocusPolicy(Qt::TabFocus);
    PlaceTwips(valeur.barre, xBarre, yBarre, 255, 505);
    return valeur;
}

Panneau3D* Regles::CreeSigne(QWidget* cadre, int index, const QString& texte, int x, int y)
{
    auto* signe = new Panneau3D(texte, cadre);
    signe->setObjectName(QStringLiteral("Signe(%1)").arg(index));
    signe->DefinitFondTransparent(true);
    signe->DefinitPolice(PoliceJeu(10, true));
    PlaceTwips(signe, x, y, 240, 240);
    return signe;
}

void Regles::Construit()
{
    auto cadre = [this](int index, int x, int y, int largeur, int hauteur) {
        auto* c = new Cadre(this);
        c->setObjectName(QStringLiteral("Fon(%1)").arg(index));
        PlaceTwips(c, x, y, largeur, hauteur);
        m_cadres[index] = c;
        return c;
    };
    auto caseACocher = [](QWidget* parent, const char* nom, int x, int y, int largeur) {
        auto* c = new QCheckBox(parent);
        c->setObjectName(QString::fromLatin1(nom));
        PlaceTwips(c, x, y, largeur, 285);
        return c;
    };
    auto option = [](QWidget* parent, const QString& nom, const QString& texte, int x, int y, int largeur) {
        auto* o = new QRadioButton(texte, parent);
        o->setObjectName(nom);
        PlaceTwips(o, x, y, largeur, 285);
        return o;
    };

    // Initial difficulty: visible, random and obligatory letters.
    Cadre* difficulte = cadre(0, 120, 120, 3492, 1452);
    m_titreVisible = new QLabel(difficulte);
    m_titreVisible->setObjectName(QStringLiteral("TitreVisible"));
    PlaceTwips(m_titreVisible, 120, 390, 1380, 285);
    m_titreAleatoire = new QLabel(difficulte);
    m_titreAleatoire->setObjectName(QStringLiteral("TitreAleatoire"));
    PlaceTwips(m_titreAleatoire, 1440, 390, 2010, 285);
    m_visibles = CreeValeur(difficulte, "Nbvisi", "VScroll3", 240, 720, 720, 708, 0, CompteursLettres::k_maxiVisibles);
    CreeSigne(difficulte, 6, QStringLiteral("-"), 1080, 600);
    CreeSigne(difficulte, 7, QStringLiteral("+"), 1080, 930);
    m_aleatoires = CreeValeur(difficulte, "Nbalea", "VScroll4", 1545, 720, 2040, 708, 0, 2);
    CreeSigne(difficulte, 8, QStringLiteral("-"), 2280, 600);
    CreeSigne(difficulte, 9, QStringLiteral("+"), 2280, 930);
    m_obligatoires = CreeValeur(difficulte, "Nbobli", "VScroll5", 2790, 720, 2520, 720, 0, 2);

    // Score weight.
    Cadre* poids = cadre(3, 120, 1680, 3495, 975);
    m_affPoids = new Panneau3D(poids);
    m_affPoids->setObjectName(QStringLiteral("AffPoids"));
    m_affPoids->DefinitBiseau(Panneau3D::TypeBiseau::Enfonce);
    m_affPoids->DefinitLargeurBiseau(2);
    m_affPoids->DefinitCouleurFond(CouleurWindows(0xC0FFFF));
    m_affPoids->DefinitCouleurTexte(CouleurWindows(0x800000));
    m_affPoids->DefinitPolice(PoliceJeu(11, true));
    PlaceTwips(m_affPoids, 480, 300, 2535, 495);

    // Languages, with their flags.
    Cadre* langues = cadre(7, 132, 2760, 5520, 852);
    const char* nomsDrapeaux[2] = {"drapeau-fr", "drapeau-en"};
    const QString textesLangues[2] = {QStringLiteral("Français"), QStringLiteral("English")};
    auto* groupeLangue = new QButtonGroup(this);
    for (int i = 0; i < 2; ++i) {
        auto* drapeau = new QLabel(langues);
        drapeau->setObjectName(QStringLiteral("Drapeau(%1)").arg(i));
        PlaceTwips(drapeau, 240 + 2640 * i, 300, 480, 480);
        const QPixmap image = ImageJeu(QString::fromLatin1(nomsDrapeaux[i]));
        if (!image.isNull())
            drapeau->setPixmap(image.scaled(drapeau->size() * image.devicePixelRatio(), Qt::KeepAspectRatio,
                                            Qt::SmoothTransformation));
        drapeau->setAlignment(Qt::AlignCenter);
        drapeau->setCursor(Qt::PointingHandCursor);
        drapeau->installEventFilter(this);
        m_drapeaux[i] = drapeau;
        m_langue[i] = option(langues, QStringLiteral("Langue(%1)").arg(i), textesLangues[i], 840 + 2640 * i, 405, 1500);
        groupeLangue->addButton(m_langue[i], i);
    }

    // Colours and textures.
    ConstruitCouleurs(cadre(5, 120, 3720, 7572, 1500));

    // Thinking time and word length.
    Cadre* temps = cadre(1, 3720, 120, 1932, 1215);
    m_temps = CreeValeur(temps, "InterTemps", "Scrolling", 480, 480, 960, 465, 5, 60);
    CreeSigne(temps, 1, QStringLiteral("-"), 1320, 360);
    CreeSigne(temps, 0, QStringLiteral("+"), 1320, 690);
    Cadre* longueur = cadre(4, 3720, 1440, 1932, 1215);
    m_nombre = CreeValeur(longueur, "Nombre", "VScroll1", 480, 465, 960, 450, 5, 8);
    CreeSigne(longueur, 2, QStringLiteral("-"), 1320, 360);
    CreeSigne(longueur, 3, QStringLiteral("+"), 1320, 690);

    // Options.
    Cadre* options = cadre(6, 5760, 120, 1932, 2052);
    m_boutonBur = caseACocher(options, "BoutonBur", 180, 300, 1680);
    m_boutonAnim = caseACocher(options, "BoutonAnim", 180, 630, 1680);
    m_bouton3 = caseACocher(options, "Bouton3", 180, 960, 1680);
    // Room for its caption on two lines, under the visual keyboard it is about.
    m_indices = caseACocher(options, "Indices", 180, 1245, 1680);
    RedimensionneTwips(m_indices, 1680, 420);
    auto* ligne = new QWidget(options);  // the etched line between the boxes and the layouts
    PlaceTwips(ligne, 120, 1665, 1692, 30);
    ligne->setObjectName(QStringLiteral("Line1"));
    ligne->setStyleSheet(QStringLiteral("border-top: 1px solid #808080; border-bottom: 1px solid white;"));
    auto* groupeClavier = new QButtonGroup(this);
    m_clavier[0] = option(options, QStringLiteral("Clavier(0)"), QStringLiteral("azerty"), 120, 1725, 840);
    m_clavier[1] = option(options, QStringLiteral("Clavier(1)"), QStringLiteral("qwerty"), 960, 1725, 930);
    EcarteOptions(m_clavier[0], m_clavier[1]);
    groupeClavier->addButton(m_clavier[0], 0);
    groupeClavier->addButton(m_clavier[1], 1);

    Cadre* validation = cadre(10, 5760, 2280, 1932, 612);
    auto* groupeValidation = new QButtonGroup(this);
    m_motauto[0] = option(validation, QStringLiteral("Motauto(0)"), QStringLiteral("auto"), 180, 270, 720);
    m_motauto[1] = option(validation, QStringLiteral("Motauto(1)"), QString(), 960, 270, 930);
    groupeValidation->addButton(m_motauto[0], 0);
    groupeValidation->addButton(m_motauto[1], 1);

    Cadre* controle = cadre(2, 5760, 3000, 1932, 612);
    m_bouton2 = caseACocher(controle, "Bouton2", 180, 270, 1680);

    // The buttons, and the invisible default button that swallows Enter.
    m_aide = new QPushButton(this);
    m_aide->setObjectName(QStringLiteral("Aide"));
    PlaceTwips(m_aide, 2280, 5400, 1335, 375);
    m_ok = new QPushButton(QStringLiteral("OK"), this);
    m_ok->setObjectName(QStringLiteral("OK"));
    PlaceTwips(m_ok, 4440, 5400, 1335, 375);
    m_bidon = new QPushButton(this);
    m_bidon->setObjectName(QStringLiteral("Bidon"));
    PlaceTwips(m_bidon, 0, -10000, 300, 300);
    m_bidon->setDefault(true);
    DefinitPiegeFocus(m_bidon);
    connect(m_aide, &QPushButton::clicked, this, [this] {
        OuvreAide(this, m_liens.repertoire, m_reglages.Langage, k_sujetReglages);
    });
    connect(m_ok, &QPushButton::clicked, this, &Regles::Valide);

    // Tab goes through the window as it reads: the difficulty, the time and
    // the length, the options, the languages and the check, the colours,
    // then Aide and OK.
    const QList<QWidget*> ordre = {
        m_visibles.barre, m_aleatoires.barre, m_obligatoires.barre, m_temps.barre, m_nombre.barre,
        m_boutonBur, m_boutonAnim, m_bouton3, m_indices, m_clavier[0], m_clavier[1], m_motauto[0], m_motauto[1],
        m_langue[0], m_langue[1], m_bouton2, m_options[0][0], m_options[0][1], m_options[1][0],
        m_options[1][1], m_options[2][0], m_options[2][1], m_textures[0], m_textures[1], m_textures[2],
        m_palette.value(0), m_aide, m_ok};
    for (qsizetype i = 0; i + 1 < ordre.size(); ++i)
        setTabOrder(ordre[i], ordre[i + 1]);
    // Each pair of options is one stop, on its choice; the arrows move in it.
    for (const auto& paire : {m_clavier, m_motauto, m_langue, m_options[0], m_options[1], m_options[2]})
        UnSeulArretTab({paire[0], paire[1]});
    // A scroll bar draws no focus of its own: a frame shows which one the
    // arrow keys move.
    m_cadreFocus = new QFocusFrame(this);
    for (QScrollBar* barre : {m_visibles.barre, m_aleatoires.barre, m_obligatoires.barre, m_temps.barre, m_nombre.barre})
        barre->installEventFilter(this);
}

void Regles::ConstruitCouleurs(QWidget* cadre)
{
    const auto& palette = PaletteReglages();
    for (int i = 0; i < k_couleursPalette; ++i) {
        auto* nuance = new Panneau3D(cadre);
        nuance->setObjectName(QStringLiteral("Nc(%1)").arg(i));
        nuance->DefinitCouleurFond(CouleurWindows(palette[static_cast<size_t>(i)]));
        nuance->DefinitBiseau(Panneau3D::TypeBiseau::Enfonce);
        PlaceTwips(nuance, 120 + 240 * (i % k_couleursParRangee), 440 + 240 * (i / k_couleursParRangee), 255, 255);
        connect(nuance, &Panneau3D::Clic, this, [this, i] { ClicPalette(i); });
        // From the keyboard the palette is one Tab stop, its first colour;
        // the arrows go from colour to colour, Space or Enter takes one.
        nuance->setFocusPolicy(i == 0 ? Qt::TabFocus : Qt::NoFocus);
        DonneRoleAccessible(nuance, QAccessible::Button);
        nuance->installEventFilter(this);
        m_palette << nuance;
    }

    const char* nomsOnglets[3] = {"ChoixFond1", "ChoixFond2", "ChoixFond3"};
    const char* nomsCouleurs[3] = {"NcolJeu(0)", "NcolBur(0)", "NcolTx"};
    const char* nomsTextures[3] = {"NcolJeu(1)", "NcolBur(1)", "NcolTxt(1)"};
    const char* nomsOptions[3] = {"Optjeu", "Optbur", "OptTxt"};
    for (int rangee = 0; rangee < 3; ++rangee) {
        const int y = k_hautOnglets[rangee];

        auto* onglet = new Panneau3D(cadre);
        onglet->setObjectName(QString::fromLatin1(nomsOnglets[rangee]));
        onglet->DefinitLargeurBiseau(2);
        PlaceTwips(onglet, 4080, y, 1095, 360);
        connect(onglet, &Panneau3D::Clic, this, [this, rangee] { ClicOnglet(rangee); });
        m_onglets[rangee] = onglet;

        auto* couleur = new Panneau3D(cadre);
        couleur->setObjectName(QString::fromLatin1(nomsCouleurs[rangee]));
        couleur->DefinitLargeurBiseau(2);
        if (rangee == 2) {
            // The plain panels: the grey of the 3D panels, raised.
            couleur->DefinitTexte(QStringLiteral("3D"));
            couleur->DefinitBiseau(Panneau3D::TypeBiseau::Releve);
        } else {
            couleur->DefinitBiseau(Panneau3D::TypeBiseau::Enfonce);
        }
        PlaceTwips(couleur, 5280, y, 375, 375);
        connect(couleur, &Panneau3D::Clic, this, [this, rangee] { ClicCouleur(rangee); });
        m_nuances[rangee] = couleur;

        auto* paire = new Panneau3D(SymboleWingdings(243), cadre);
        paire->setObjectName(QStringLiteral("%1Paire").arg(QString::fromLatin1(nomsOptions[rangee])));
        // It groups the two options; a reader asks what it is as soon as it exists.
        DonneRoleAccessible(paire, QAccessible::Grouping);
        paire->DefinitBiseau(Panneau3D::TypeBiseau::Releve);
        paire->DefinitPolice(PoliceJeu(11, true));
        PlaceTwips(paire, 5670, y, 975, 375);
        auto* groupe = new QButtonGroup(this);
        for (int droite = 0; droite < 2; ++droite) {
            auto* bouton = new QRadioButton(paire);
            bouton->setObjectName(QStringLiteral("%1(%2)").arg(QString::fromLatin1(nomsOptions[rangee])).arg(droite));
            bouton->adjustSize();
            const int largeur = bouton->sizeHint().width();
            const int hauteur = bouton->sizeHint().height();
            const int x = droite == 0 ? TwipsVersPixels(75) : paire->width() - TwipsVersPixels(75) - largeur;
            bouton->setGeometry(x, (paire->height() - hauteur) / 2, largeur, hauteur);
            groupe->addButton(bouton, droite);
            m_options[rangee][droite] = bouton;
            connect(bouton, &QRadioButton::clicked, this, [this, rangee] { ClicOnglet(rangee); });
        }

        auto* texture = new Panneau3D(cadre);
        texture->setObjectName(QString::fromLatin1(nomsTextures[rangee]));
        texture->DefinitBiseau(Panneau3D::TypeBiseau::Enfonce);
        texture->DefinitStyleImage(Panneau3D::StyleImage::Normal);
        PlaceTwips(texture, 6640, y, 810, 372);
        connect(texture, &Panneau3D::Clic, this, [this, rangee] { ClicTexture(rangee); });
        connect(texture, &Panneau3D::DoubleClic, this, [this, rangee](Qt::MouseButton bouton, QPoint) {
            if (bouton == Qt::LeftButton)
                DoubleClicTexture(rangee);
        });
        // From the keyboard: a Tab stop, Space or Enter opens the chooser
        // as a double click does.
        texture->setFocusPolicy(Qt::TabFocus);
        DonneRoleAccessible(texture, QAccessible::Button);
        texture->installEventFilter(this);
        m_textures[rangee] = texture;
    }
}

void Regles::Lie()
{
    // Each control and the field it shows, and sets when the player changes it.
    LieMaximum(m_aleatoires.barre, m_objet, k_visibles);
    LieMaximum(m_obligatoires.barre, m_objet, k_visibles);
    const std::pair<const Valeur*, QString> valeurs[] = {
        {&m_visibles, k_visibles},
        {&m_aleatoires, k_aleatoires},
        {&m_obligatoires, k_obligatoires},
        {&m_temps, QStringLiteral("IntervalTemps")},
        {&m_nombre, QStringLiteral("Nombre")},
    };
    for (const auto& [valeur, champ] : valeurs) {
        LieBarre(valeur->barre, m_objet, champ);
        LieNombre(valeur->panneau, m_objet, champ);
    }
    LieCase(m_bouton2, m_objet, QStringLiteral("MotExistant"));
    LieCase(m_boutonBur, m_objet, QStringLiteral("MaskBur"));
    LieCase(m_boutonAnim, m_objet, QStringLiteral("CurAnim"));
    LieCase(m_bouton3, m_objet, QStringLiteral("Visiclavier"));
    LieCase(m_indices, m_objetAjoutes, QStringLiteral("IndicesClavier"));
    LieOptions(m_clavier[0]->group(), m_objet, QStringLiteral("Typeclavier"));
    LieOptions(m_motauto[0]->group(), m_objet, QStringLiteral("MotValidAuto"));
    LieOptions(m_langue[0]->group(), m_objet, QStringLiteral("Langage"));
    const QString repertoire = m_liens.repertoire;
    for (size_t rangee = 0; rangee < 3; ++rangee) {
        LieOptions(m_options[rangee][0]->group(), m_objet, k_champsRemplissage[rangee]);
        LieImage(m_textures[rangee], m_objet, k_champsTexture[rangee], [repertoire](const QString& chemin) {
            return ThemeJeu::LitImage(CheminTexture(repertoire, chemin));
        });
    }
    for (size_t rangee = 0; rangee < 2; ++rangee)
        LieNuance(m_nuances[rangee], m_objetCouleurs, k_champsCouleur[rangee]);

    // What follows a change: the letter counts keep to their rule, the
    // captions follow the language, the weight every setting.
    connect(&m_objet, &SourceReglages::Change, this, [this](const QString& champ) {
        if (champ == k_visibles || champ == k_aleatoires || champ == k_obligatoires)
            RegleCompteurs(champ);
        else if (champ == QLatin1String("Langage"))
            Legendes();
        AffichePoids();
    });
}

void Regles::Ouvre()
{
    // The letter counts as their bars take them at opening (a saved game
    // may have left others).
    m_compteurs.Ouvre(m_reglages.OptionVal, m_reglages.Aleatoire, m_reglages.Futur3);
    EcritCompteurs();
    m_onglet = 0;
    AfficheOnglets();
    Legendes();
}

void Regles::Legendes()
{
    const int langue = Langue();
    setWindowTitle(TexteLangue(IdTexte::TitreReglages, langue));
    m_aide->setText(TexteLangue(IdTexte::Aide, langue));
    using T = IdTexte;
    const std::pair<int, IdTexte> cadres[] = {{0, T::DifficulteInitiale}, {3, T::PonderationScore}, {7, T::Langages},
                                              {5, T::Couleurs},           {1, T::TempsReflexion},   {4, T::LongueurMot},
                                              {6, T::Options},            {10, T::ValidationMot},   {2, T::Controle}};
    for (const auto& [index, texte] : cadres)
        m_cadres[static_cast<size_t>(index)]->DefinitTitre(TexteLangue(texte, langue));
    for (auto [etiquette, texte] :
         {std::pair{m_titreVisible, T::LettresVisibles}, std::pair{m_titreAleatoire, T::AleatoiresObligatoires}}) {
        etiquette->setText(TexteLangue(texte, langue));
        etiquette->setFont(PoliceAjustee(font(), etiquette->text(), etiquette->width()));
    }
    m_bouton2->setText(TexteLangue(IdTexte::CaseMotExistant, langue));
    m_boutonBur->setText(TexteLangue(IdTexte::MasquerBureau, langue));
    m_boutonAnim->setText(TexteLangue(IdTexte::Animations, langue));
    m_bouton3->setText(TexteLangue(IdTexte::ClavierVisuel, langue));
    LegendeDeuxLignes(m_indices, TexteLangue(IdTexte::IndicesClavier, langue));
    m_motauto[1]->setText(TexteLangue(IdTexte::ValidationManuelle, langue));
    const IdTexte textesOnglets[3] = {T::FondJeu, T::FondBureau, T::FondTitres};
    for (size_t i = 0; i < 3; ++i) {
        const QString texte = TexteLangue(textesOnglets[i], langue);
        m_onglets[i]->DefinitTexte(texte);
        m_onglets[i]->DefinitPolice(PoliceAjustee(PoliceJeu(8.25, true), texte, m_onglets[i]->Interieur().width() - 4));
        // The two choices of each surface, read inside the surface's group.
        NommeControle(m_options[i][0], SelonLangue(langue, "couleur", "colour"));
        NommeControle(m_options[i][1], SelonLangue(langue, "texture", "texture"));
        // The panel that holds the pair shows an arrow a reader would spell
        // out as it enters it: it reads as the surface whose choice it holds.
        NommeControle(m_options[i][0]->parentWidget(), texte);
        NommeControle(m_textures[i], texte + QStringLiteral(" : ") + SelonLangue(langue, "choisir l'image", "choose the picture"));
    }
    // The scroll bars read as the values they set, inside their group.
    const QStringList lettres = TexteLangue(IdTexte::AleatoiresObligatoires, langue).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    NommeControle(m_visibles.barre, TexteLangue(IdTexte::LettresVisibles, langue));
    NommeControle(m_aleatoires.barre, lettres.value(0));
    NommeControle(m_obligatoires.barre, lettres.value(1));
    NommeControle(m_temps.barre, TexteLangue(IdTexte::TempsReflexion, langue), SelonLangue(langue, "secondes", "seconds"));
    NommeControle(m_nombre.barre, TexteLangue(IdTexte::LongueurMot, langue), SelonLangue(langue, "lettres", "letters"));
    NommePiegeFocus(m_bidon, windowTitle(), langue);
    for (qsizetype i = 0; i < m_palette.size(); ++i)
        NommeControle(m_palette[i], SelonLangue(langue, "Couleur %1 sur %2", "Colour %1 of %2").arg(i + 1).arg(m_palette.size()));
    AffichePoids();
    // Alt and a letter of each caption presses its button.
    PoseMnemoniques(this);
}

void Regles::AffichePoids()
{
    // Every control has written its setting by now: the weight of the
    // settings as they stand, and its text, by the rules' one writer.
    const QLocale& locale = m_liens.locale;
    const int centiemes = CalculePoids(m_reglages, locale);
    m_affPoids->DefinitTexte(TexteAffPoids(centiemes, m_reglages.Langage, locale));
}

void Regles::RegleCompteurs(const QString& champ)
{
    // A bar moved: its rule may move the other two.
    const int valeur = static_cast<int>(m_objet.Entier(champ));
    if (champ == k_visibles)
        m_compteurs.ChangeVisibles(valeur);
    else if (champ == k_aleatoires)
        m_compteurs.ChangeAleatoires(valeur);
    else
        m_compteurs.ChangeObligatoires(valeur);
    EcritCompteurs();
}

void Regles::EcritCompteurs()
{
    m_objet.DefinitEntier(k_visibles, m_compteurs.Visibles());
    m_objet.DefinitEntier(k_aleatoires, m_compteurs.Aleatoires());
    m_objet.DefinitEntier(k_obligatoires, m_compteurs.Obligatoires());
}

// The active tab looks pressed and the others raised; call it after each change of m_onglet.
void Regles::AfficheOnglets()
{
    for (int i = 0; i < 3; ++i)
        m_onglets[static_cast<size_t>(i)]->DefinitBiseau(i == m_onglet ? Panneau3D::TypeBiseau::Enfonce
                                                                      : Panneau3D::TypeBiseau::Releve);
}

void Regles::ClicPalette(int index)
{
    if (index < 0 || index >= k_couleursPalette)
        return;
    const quint32 couleur = PaletteReglages()[static_cast<size_t>(index)];
    if (m_onglet == 0 || m_onglet == 1) {
        m_objetCouleurs.DefinitEntier(k_champsCouleur[m_onglet], couleur);
    } else {
        // The panels are plain grey or skinned: no colour for them.
        Bip();
    }
}

// Decides where the next palette click goes; no setting changes.
void Regles::ClicOnglet(int onglet)
{
    if (onglet < 0 || onglet > 2)
        return;
    m_onglet = onglet;
    AfficheOnglets();
}

// Checking the option sends the group's signal, which writes the setting. When it is already
// checked nothing is sent, and only the active tab changes.
void Regles::ClicCouleur(int rangee)
{
    if (rangee < 0 || rangee > 2)
        return;
    m_options[static_cast<size_t>(rangee)][0]->setChecked(true);
    ClicOnglet(rangee);
}

// Works as ClicCouleur does, with the right-hand option: it chooses the texture already held by
// the row, while picking another file takes a double-click.
void Regles::ClicTexture(int rangee)
{
    if (rangee < 0 || rangee > 2)
        return;
    m_options[static_cast<size_t>(rangee)][1]->setChecked(true);
    ClicOnglet(rangee);
}

void Regles::DoubleClicTexture(int rangee)
{
    if (rangee < 0 || rangee > 2)
        return;
    const auto cible = static_cast<CibleTexture>(rangee);
    std::optional<QString> choisie;
    if (m_liens.choisitTexture)
        choisie = m_liens.choisitTexture(cible, this);
    else
        choisie = ChoisitTexture(cible, m_liens.repertoire, m_reglages.Langage, this, m_liens.fenetreJeu);
    if (!choisie || choisie->isEmpty())
        return;

    // A picture that cannot be read changes nothing.
    QPixmap image;
    if (m_liens.theme) {
        if (!m_liens.theme->ChargeFichier(TextureDeRangee(rangee), *choisie))
            return;
        image = m_liens.theme->Image(TextureDeRangee(rangee));
    } else {
        image = ThemeJeu::LitImage(*choisie);
        if (image.isNull())
            return;
    }
    m_objet.DefinitTexte(k_champsTexture[rangee], *choisie);
}

void Regles::Valide()
{
    if (m_valide)
        return;
    const int langue = Langue();

    // 1. The colours of the swatches become the settings.
    for (const QString& champ : k_champsCouleur)
        m_objet.DefinitEntier(champ, m_objetCouleurs.Entier(champ));
    emit CouleurFondJeuChangee(CouleurWindows(CouleurJeu()));
    // 2 to 4. The game window's indicator, weight and keyboard.
    emit ReglagesJeuChanges();
    emit ClavierChange();

    // 5. The configuration file, every setting as its control shows it.
    m_configurationEcrite = EcritConfiguration(m_liens.repertoire, m_reglages, GuillemetsConfiguration::FenetreReglages);
    if (!m_configurationEcrite)
        MessageErreur(this, MessageEchecFichier(IdTexte::EchecEcriture, langue));
    // The second file, only once one of its settings changed: a game whose
    // player never touches them keeps no file of them.
    if (m_objetAjoutes.valeurs() != m_ajoutesOuverture && !EcritReglagesAjoutes(m_liens.repertoire, m_objetAjoutes.valeurs())
        && m_configurationEcrite)
        MessageErreur(this, MessageEchecFichier(IdTexte::EchecEcriture, langue));

    // 6. The desktop mask, when one of its settings changed.
    if (m_liens.memoireMasque && MasqueARafraichir(m_reglages, *m_liens.memoireMasque)) {
        emit RafraichissementMasqueDemande();
    }

    // 7.
    m_valide = true;
    accept();
}

void Regles::closeEvent(QCloseEvent* evenement)
{
    // The window has no close box; a close asked by the system keeps the
    // changes already in force, as OK does.
    if (!m_valide)
        Valide();
    evenement->accept();
}

void Regles::keyPressEvent(QKeyEvent* evenement)
{
    // F1: the help of this window, as its Aide button.
    if (evenement->key() == Qt::Key_F1) {
        evenement->accept();
        // Goes through the button, so the key and the click open the same topic.
        m_aide->click();
        return;
    }
    DialogueJeu::keyPressEvent(evenement);
}

// A spontaneous show comes from the window system, for example when the window is restored. It is
// not placed again then, so it stays where the user moved it.
void Regles::showEvent(QShowEvent* evenement)
{
    // No Cancel: Escape does nothing, OK is the only way out; the focus
    // rests on the invisible default button whenever the window is active.
    DialogueJeu::showEvent(evenement);
    // Centred on the game window, then 500 twips lower.
    if (!evenement->spontaneous() && m_liens.fenetreJeu)
        PlaceSur(m_liens.fenetreJeu, 0, 500);
}

bool Regles::eventFilter(QObject* objet, QEvent* evenement)
{
    if (auto* barre = qobject_cast<QScrollBar*>(objet); barre && evenement->type() == QEvent::KeyPress) {
        // The bars stand upright, "-" above and "+" below: Up and Down move
        // the value as the bar shows it; Right raises it and Left lowers it,
        // the way the arrows point (a vertical bar of Qt takes them the other
        // way round).
        const auto* touche = static_cast<QKeyEvent*>(evenement);
        if (touche->key() == Qt::Key_Right || touche->key() == Qt::Key_Left) {
            barre->triggerAction(touche->key() == Qt::Key_Right ? QAbstractSlider::SliderSingleStepAdd
                                                                : QAbstractSlider::SliderSingleStepSub);
            return true;
        }
    }
    if (auto* barre = qobject_cast<QScrollBar*>(objet); barre && m_cadreFocus) {
        if (evenement->type() == QEvent::FocusIn)
            m_cadreFocus->setWidget(barre);
        else if (evenement->type() == QEvent::FocusOut && m_cadreFocus->widget() == barre)
            m_cadreFocus->setWidget(nullptr);
    }
    if (auto* panneau = qobject_cast<Panneau3D*>(objet)) {
        const int nuance = int(m_palette.indexOf(panneau));
        const int texture = int(std::find(m_textures.begin(), m_textures.end(), panneau) - m_textures.begin());
        if (nuance >= 0 || texture < 3) {
            if (m_cadreFocus && evenement->type() == QEvent::FocusIn)
                m_cadreFocus->setWidget(panneau);
            else if (m_cadreFocus && evenement->type() == QEvent::FocusOut && m_cadreFocus->widget() == panneau)
                m_cadreFocus->setWidget(nullptr);
            else if (evenement->type() == QEvent::KeyPress && ToucheNuanceOuTexture(nuance, texture, static_cast<QKeyEvent*>(evenement)))
                return true;
        }
    }
    if (evenement->type() == QEvent::MouseButtonPress) {
        for (int i = 0; i < 2; ++i) {
            if (objet == m_drapeaux[static_cast<size_t>(i)]) {
                m_langue[static_cast<size_t>(i)]->setChecked(true);
                return true;
            }
        }
    }
    return DialogueJeu::eventFilter(objet, evenement);
}

bool Regles::ToucheNuanceOuTexture(int nuance, int texture, const QKeyEvent* touche)
{
    const bool prend = touche->key() == Qt::Key_Space || touche->key() == Qt::Key_Return || touche->key() == Qt::Key_Enter;
    if (texture < 3) {
        if (prend)
            DoubleClicTexture(texture);
        return prend;
    }
    if (prend) {
        ClicPalette(nuance);
        return true;
    }
    // The palette's rows: the arrows move as they point, and stop at its edges.
    int vers = nuance;
    switch (touche->key()) {
    case Qt::Key_Left: vers = nuance % k_couleursParRangee > 0 ? nuance - 1 : nuance; break;
    case Qt::Key_Right: vers = nuance % k_couleursParRangee < k_couleursParRangee - 1 ? nuance + 1 : nuance; break;
    case Qt::Key_Up: vers = nuance >= k_couleursParRangee ? nuance - k_couleursParRangee : nuance; break;
    case Qt::Key_Down: vers = nuance + k_couleursParRangee < k_couleursPalette ? nuance + k_couleursParRangee : nuance; break;
    default: return false;
    }
    if (vers >= 0 && vers < m_palette.size())
        m_palette[vers]->setFocus(Qt::OtherFocusReason);
    return true;
}

void Regles::paintEvent(QPaintEvent* evenement)
{
    // The base class paints first; the band drawn afterwards would otherwise be covered.
    DialogueJeu::paintEvent(evenement);
    QPainter peintre(this);
    DessineBandeGravee(peintre, width(), {5520, 5580, 5640});
}
