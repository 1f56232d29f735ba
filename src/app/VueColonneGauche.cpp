// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/VueColonneGauche.h"

#include "app/PanneauxAccessibles.h"
#include "app/PanneauxFenetre.h"
#include "app/Sequenceur.h"
#include "game/TextesAccessibles.h"
#include "platform/Forme.h"
#include "platform/ImageJeu.h"
#include "platform/PoliceJeu.h"
#include "platform/Twips.h"
#include "resources/Textes.h"

#include <QWidget>

using namespace PanneauxAccessibles;

using namespace PanneauxFenetre;

namespace {

// A picture centred in its panel, 10 twips left of the centre and 5 below it
// (the balls of the ball grid).
void PlaceImageBoule(Panneau3D* image, const QWidget* panneau, const QPixmap& pixmap)
{
    // A null picture gives a size of zero. The device independent size keeps a high-density
    // picture at its intended size: 96 pixels at a ratio of 2 count as 48.
    const QSize taille = pixmap.isNull() ? QSize(0, 0) : pixmap.deviceIndependentSize().toSize();
    const QRect t = GeometrieTwips(panneau);
    const int l = PixelsVersTwips(taille.width());
    const int h = PixelsVersTwips(taille.height());
    // For a panel of 372 by 372 and a picture of 300 by 300, left is 186 - 150 - 10 = 26 and top
    // is 186 - 150 + 5 = 41.
    PlaceTwips(image, t.width() / 2 - l / 2 - 10, t.height() / 2 - h / 2 + 5, l, h);
}

} // namespace

// The number is directly the slot in m_titre, from 0 to 3, and is not checked. The parent is the
// window given to the constructor, which is what makes the cast valid.
Panneau3D* VueColonneGauche::Titre(int i, int haut, int hauteur)
{
    auto* fenetre = static_cast<QWidget*>(parent());
    Panneau3D* t = NouveauPanneau(fenetre, Nom("TitreFond", i), 120, haut, 1812, hauteur);
    t->DefinitBiseau(Panneau3D::TypeBiseau::Releve);
    connect(t, &Panneau3D::SourisDeplacee, this, &VueColonneGauche::Survol);
    m_titre[size_t(i)] = t;
    return t;
}

// Creation order matters here, since Qt draws later siblings over earlier ones: the title bar
// comes before the tiles that cover it, and in each tile the shape comes before the letter, which
// stays readable over it.
VueColonneGauche::VueColonneGauche(QWidget* fenetre)
    : QObject(fenetre)
{
    const auto relie = [this](Panneau3D* p) { connect(p, &Panneau3D::SourisDeplacee, this, &VueColonneGauche::Survol); };

    // The title bar under the logo, behind the five tiles.
    Titre(1, 876, 252);
    static const int gauches[5] = {120, 516, 900, 1296, 1680};
    static const char* lettres[5] = {"Z", "I", "R", "V", "O"};
    for (size_t i = 0; i < 5; ++i) {
        Panneau3D* tuile = NouveauPanneau(fenetre, Nom("logo", int(i)), gauches[i], 876, 252, 252);
        tuile->DefinitBiseau(Panneau3D::TypeBiseau::Releve);
        m_logo[i] = tuile;
        auto* forme = new Forme(tuile);
        forme->setObjectName(Nom("Fond", int(i)));
        PlaceTwips(forme, 10, 10, 230, 230);
        // A tile starts without a mark; Montre draws one according to the Logo entry of the same
        // index.
        forme->Efface();
        m_jauge[i] = forme;
        Panneau3D* lettre = NouvelleEtiquette(tuile, Nom("Lets", int(i)), 0, 0, 252, 252, fenetre->font());
        lettre->DefinitTexte(QLatin1String(lettres[i]));
        m_lettre[i] = lettre;
    }

    Titre(0, 1200, 252);
    m_temps = NouveauPanneau(fenetre, QStringLiteral("Temps"), 120, 1452, 1812, 360);
    m_temps->DefinitBiseau(Panneau3D::TypeBiseau::Enfonce);
    m_temps->DefinitTypeRemplissage(Panneau3D::TypeRemplissage::GaucheADroite);
    relie(m_temps);
    m_infoTimer = NouvelleEtiquette(m_temps, QStringLiteral("InfoTimer"), 0, 40, 1812, 280, PoliceJeu(12, true));
    // The countdown stays readable over the blue fill as over the rest.
    m_infoTimer->DefinitJaugeSousTexte(m_temps);

    // This caption is set once for both languages, so DefinitTextes leaves slot 2 alone.
    Titre(2, 1896, 252)->DefinitTexte(QStringLiteral("Score"));
    m_score = NouveauPanneau(fenetre, QStringLiteral("Score(1)"), 120, 2148, 1812, 360);
    m_score->DefinitBiseau(Panneau3D::TypeBiseau::Enfonce);
    m_score->DefinitPolice(PoliceJeu(12, true));
    relie(m_score);

    for (int k = 0; k < 25; ++k) {
        // Cells run row by row, five to a row: cell 7 is in column 2 and row 1 counted from 0, at
        // 120 + 720 = 840 and 2592 + 360 = 2952. The size exceeds the pitch by 12, so the edges of
        // neighbours overlap.
        Panneau3D* r = NouveauPanneau(fenetre, Nom("Roue", k), 120 + 360 * (k % 5), 2592 + 360 * (k / 5), 372, 372);
        r->DefinitBiseau(Panneau3D::TypeBiseau::Releve);
        r->DefinitCouleurFond(GrisClair);
        r->DefinitTypeRemplissage(Panneau3D::TypeRemplissage::Cercle);
        relie(r);
        m_roue[size_t(k)] = r;
        // Created with no size and hidden; Montre gives it its picture, size and place when a ball
        // appears.
        m_roueIco[size_t(k)] = NouvelleEtiquette(r, Nom("RoueIco", k), 0, 0, 0, 0, fenetre->font());
        m_roueIco[size_t(k)]->hide();
    }

    Titre(3, 4500, 252);
    m_alerteur = NouveauPanneau(fenetre, QStringLiteral("Alerteur"), 120, 4752, 1812, 588);
    m_alerteur->DefinitBiseau(Panneau3D::TypeBiseau::Enfonce);
    m_alerteur->DefinitPolice(PoliceJeu(9.75, true));
    relie(m_alerteur);
    // Centred across the result panel: (1812 - 492) / 2 = 660. It stays hidden until the black
    // ball is drawn or its circles start.
    m_bouleNoire = NouveauPanneau(m_alerteur, QStringLiteral("BouleNoire"), 660, 60, 492, 492);
    m_bouleNoire->DefinitTypeRemplissage(Panneau3D::TypeRemplissage::Cercle);
    m_bouleNoire->hide();
    const QPixmap noire = ImageJeu(QStringLiteral("boule-noire"));
    const QSize tn = noire.isNull() ? QSize(0, 0) : noire.deviceIndependentSize().toSize();
    m_boulePict = NouvelleEtiquette(m_bouleNoire, QStringLiteral("BoulePict"),
                                    (492 - PixelsVersTwips(tn.width())) / 2, (492 - PixelsVersTwips(tn.height())) / 2,
                                    PixelsVersTwips(tn.width()), PixelsVersTwips(tn.height()), fenetre->font());
    m_boulePict->DefinitImageFond(noire);
    m_boulePict->hide();

    // For a screen reader: the gauge and the values as such, and the ball
    // grid as one table over its 25 cells; it neither paints nor takes a click.
    DonneRole(m_temps, QAccessible::ProgressBar);
    DonneRole(m_score, QAccessible::StaticText);
    DonneRole(m_alerteur, QAccessible::StaticText);
    for (Panneau3D* r : m_roue)
        DonneRole(r, QAccessible::Cell);
    m_grilleBoules = new QWidget(fenetre);
    m_grilleBoules->setObjectName(QStringLiteral("GrilleBoules"));
    m_grilleBoules->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_grilleBoules->setFocusPolicy(Qt::NoFocus);
    // The union of the first and last cells covers the whole grid, so the cells must already be in
    // place.
    m_grilleBoules->setGeometry(m_roue.front()->geometry().united(m_roue.back()->geometry()));
    DonneRole(m_grilleBoules, QAccessible::Table);
    m_grilleBoules->lower();
    m_grilleBoules->show();
}

void VueColonneGauche::MiseEnPage()
{
    PlaceTwips(m_titre[0], 120, 1200, 1812, 252);
    PlaceTwips(m_temps, 120, 1452, 1812, 360);
    DeplaceTwips(m_infoTimer, 0, 40);
    // The tiles cover this bar, so it carries no caption.
    m_titre[1]->DefinitTexte(QString());
    for (size_t i = 0; i < 5; ++i) {
        m_logo[i]->show();
        m_lettre[i]->show();
        m_jauge[i]->show();
    }
}

void VueColonneGauche::DefinitTextes(int langage)
{
    m_titre[0]->DefinitTexte(TexteLangue(IdTexte::ColonneTemps, langage));
    m_titre[3]->DefinitTexte(TexteLangue(IdTexte::ColonneResultat, langage));
    m_titre[1]->DefinitTexte(QString());
}

QList<Panneau3D*> VueColonneGauche::PanneauxTheme() const
{
    QList<Panneau3D*> p;
    for (Panneau3D* t : m_titre)
        p.append(t);
    for (Panneau3D* l : m_logo)
        p.append(l);
    for (Panneau3D* r : m_roue)
        p.append(r);
    p.append({m_temps, m_alerteur, m_score, m_bouleNoire});
    return p;
}

void VueColonneGauche::Montre(const Ecran& e, const Partie& p)
{
    m_alerteur->DefinitTexte(e.Alerteur);
    // The panel must stay visible while its circles are being filled, even if the Ecran does not
    // show the ball yet; otherwise a repaint in the middle would hide them.
    m_bouleNoire->setVisible(e.BouleNoireVisible || m_celluleRemplie == -1);
    // The picture waits for the end of the circles, then appears at the first Montre after
    // FinRemplissage.
    m_boulePict->setVisible(e.BouleNoireVisible && m_celluleRemplie != -1);

    for (size_t k = 0; k < 25; ++k) {
        QString nom;
        if (e.Boules[k] == ImageBoule::Jaune)
            nom = QStringLiteral("boule-jaune");
        else if (e.Boules[k] == ImageBoule::Verte)
            nom = QStringLiteral("boule-verte");
        // The picture is loaded and placed again only when the ball in this cell changes, as
        // Montre may be called often with the same balls.
        if (nom != m_bouleAffichee[k]) {
            m_bouleAffichee[k] = nom;
            const QPixmap image = nom.isEmpty() ? QPixmap() : ImageJeu(nom);
            m_roueIco[k]->DefinitImageFond(image);
            PlaceImageBoule(m_roueIco[k], m_roue[k], image);
        }
        // Visibility is set on each call, outside the test above, because it also depends on the
        // cell being filled, which changes without any change of ball.
        m_roueIco[k]->setVisible(!nom.isEmpty() && m_celluleRemplie != int(k));
    }

    m_temps->DefinitRemplissageActif(e.TempsRempli);
    m_temps->DefinitPourcentRemplissage(e.PourcentTemps);
    m_infoTimer->DefinitTexte(e.InfoTimer);

    for (size_t i = 0; i < 5; ++i) {
        Forme* f = m_jauge[i];
        switch (e.Logo[i]) {
        case FormeLogo::CercleVert: f->DefinitMarque(Forme::TypeForme::Cercle, CouleurWindows(0x0000FF00)); break;
        case FormeLogo::RectangleRouge: f->DefinitMarque(Forme::TypeForme::Rectangle, CouleurWindows(0x000000FF)); break;
        // Any other form clears the mark, so one left from an earlier state does not remain.
        default: f->Efface(); break;
        }
    }
    m_score->DefinitTexte(QString::number(p.Score));
}

// Turns a cell code into its panel: -1 is the black ball and 0 to 24 are the grid cells. Any other
// code, including the -2 that means no fill is running, gives null, and callers must test for it.
Panneau3D* VueColonneGauche::PanneauRemplissage(int cellule) const
{
    return cellule == -1 ? m_bouleNoire : (cellule >= 0 && cellule < 25 ? m_roue[size_t(cellule)] : nullptr);
}

// Draws one step of the circles that fill a cell before its ball is shown. Only FinRemplissage
// clears a panel's fill, so it has to be called for one cell before steps begin for another.
void VueColonneGauche::ImageRemplissage(int cellule, int cercle, int pourcent)
{
    Panneau3D* panneau = PanneauRemplissage(cellule);
    if (!panneau)
        return;
    // Done only at the first step for a cell. Recording the cell also tells Montre to keep its
    // picture hidden until the end.
    if (m_celluleRemplie != cellule) {
        // The picture comes once the circles are over.
        m_celluleRemplie = cellule;
        QWidget* image = cellule < 0 ? static_cast<QWidget*>(m_boulePict) : m_roueIco[size_t(cellule)];
        image->hide();
        panneau->show();
        panneau->DefinitTypeRemplissage(Panneau3D::TypeRemplissage::Cercle);
    }
    // The circle number is clamped to 0 to 2 before it is used as an index, so 5 takes the colour
    // of circle 2.
    panneau->DefinitCouleurRemplissage(Sequenceur::CouleursCercles()[size_t(qBound(0, cercle, 2))]);
    panneau->DefinitPourcentRemplissage(pourcent);
    panneau->DefinitRemplissageActif(true);
}

// Empties the panel but does not show the ball's picture: that is left to the next Montre, which
// must follow for the ball to appear.
void VueColonneGauche::FinRemplissage(int cellule)
{
    if (Panneau3D* panneau = PanneauRemplissage(cellule)) {
        panneau->DefinitRemplissageActif(false);
        panneau->DefinitPourcentRemplissage(0);
    }
    // Reset even when the code matches no panel, so that no picture stays held back by a fill that
    // is over.
    m_celluleRemplie = -2;
}

void VueColonneGauche::NommePourLecteur(const TextesAccessibles& t, const Ecran& e, const Partie& p, bool anglais)
{
    NommeAccessible(m_temps, t.Temps(e));
    NommeAccessible(m_score, t.Score(p.Score));
    NommeAccessible(m_alerteur, t.Resultat(e));
    NommeAccessible(m_grilleBoules, t.GrilleBoules(e));
    // Rows and columns are spoken from 1: cell 7 is read as row 2, column 3. The cells are named
    // in the same order as they were laid out.
    for (int k = 0; k < 25; ++k) {
        QString etat;
        switch (e.Boules[size_t(k)]) {
        case ImageBoule::Jaune: etat = anglais ? QStringLiteral("yellow ball") : QStringLiteral("boule jaune"); break;
        case ImageBoule::Verte: etat = anglais ? QStringLiteral("ball of a complete line") : QStringLiteral("boule d'une ligne complète"); break;
        // A cell with neither ball is described with the same words as an empty grid square, taken
        // from a default CaseGrille.
        default: etat = t.Case(CaseGrille{}); break;
        }
        NommeAccessible(m_roue[size_t(k)],
                        (anglais ? QStringLiteral("Row %1, column %2: %3") : QStringLiteral("Rangée %1, colonne %2 : %3"))
                            .arg(k / 5 + 1).arg(k % 5 + 1).arg(etat));
    }
}
