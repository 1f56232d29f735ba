// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/VueColonneDroite.h"

#include "app/PanneauxAccessibles.h"
#include "app/PanneauxFenetre.h"
#include "game/TextesAccessibles.h"
#include "platform/ImageJeu.h"
#include "platform/PoliceJeu.h"
#include "platform/Twips.h"
#include "resources/Textes.h"

#include <QWidget>

using namespace PanneauxAccessibles;

using namespace PanneauxFenetre;

// Lays out a column of titled panels at the right of the window and relays clicks as signals. No
// toggle state is stored as a member: Montre writes it into the panels from its two flags. Each
// toggle is a pair of superposed pictures inside a title panel, and whether the upper one is
// visible decides which number a keyboard press sends through Bascule. The constructor builds the
// panels through Titre and Valeur, and the other methods then use the pointers without testing
// them.
Panneau3D* VueColonneDroite::Titre(int i, int haut, int hauteur)
{
    Panneau3D* t = NouveauPanneau(static_cast<QWidget*>(parent()), Nom("TitreFond", i), 6960, haut, 1008, hauteur);
    t->DefinitBiseau(Panneau3D::TypeBiseau::Releve);
    connect(t, &Panneau3D::SourisDeplacee, this, &VueColonneDroite::Survol);
    // Numbers 4 to 9 go to slots 0 to 5: TitreFond(7), which holds the word check, is m_titre[3],
    // and TitreFond(9), which holds the sounds, is m_titre[5]. Any other number would write
    // outside the array.
    m_titre[size_t(i - 4)] = t;
    return t;
}

Panneau3D* VueColonneDroite::Valeur(const QString& nom, int haut)
{
    Panneau3D* v = NouveauPanneau(static_cast<QWidget*>(parent()), nom, 6960, haut, 1008, 456);
    v->DefinitBiseau(Panneau3D::TypeBiseau::Enfonce);
    v->DefinitPolice(PoliceJeu(12, true));
    // Stands until the first Montre writes the real count.
    v->DefinitTexte(QStringLiteral("0"));
    connect(v, &Panneau3D::Clic, this, &VueColonneDroite::Survol);
    return v;
}

VueColonneDroite::VueColonneDroite(QWidget* fenetre)
    : QObject(fenetre)
{
    Titre(4, 852, 252);
    // A value starts where its title ends: 852 + 252 = 1104 here, and 1644 + 252 = 1896 for the
    // errors.
    m_visuMots = Valeur(QStringLiteral("VisuMots(1)"), 1104);
    Titre(5, 1644, 252);
    m_visuErreurs = Valeur(QStringLiteral("VisuErreurs(1)"), 1896);

    Titre(6, 2436, 300);
    Panneau3D* regles = Titre(7, 2736, 1392);
    // A child of the rules panel, so its position counts from that panel's corner. It ends at 48 +
    // 612 = 660, just above the toggle pictures at 690.
    m_visuPoids = NouveauPanneau(regles, QStringLiteral("VisuPoids"), 12, 48, 972, 612);
    m_visuPoids->DefinitBiseau(Panneau3D::TypeBiseau::Enfonce);
    m_visuPoids->DefinitPolice(PoliceJeu(12, true));
    m_visuPoids->DefinitTexte(QStringLiteral("X 1,00"));
    connect(m_visuPoids, &Panneau3D::SourisDeplacee, this, &VueColonneDroite::Survol);

    Titre(8, 4296, 300);
    Panneau3D* sons = Titre(9, 4596, 756);

    // Reg(1) lies over Reg(0) and Reg(3) over Reg(2): the upper one is shown
    // only in the "off" state and then takes the click.
    for (int k = 0; k < 4; ++k) {
        Panneau3D* parent = k < 2 ? regles : sons;
        // Qt stacks a later sibling above an earlier one, so the rising order of k is what lays
        // Reg(1) over Reg(0).
        Panneau3D* reg = NouveauPanneau(parent, Nom("Reg", k), 270, k < 2 ? 690 : 135, 480, 480);
        reg->DefinitFondTransparent(true);
        reg->DefinitStyleImage(Panneau3D::StyleImage::Centre);
        reg->DefinitImageFond(ImageJeu(QStringLiteral("reg%1").arg(k)));
        reg->setCursor(Qt::PointingHandCursor);
        connect(reg, &Panneau3D::Clic, this, [this, k] { emit Bascule(k); });
        m_reg[size_t(k)] = reg;
    }

    // For a screen reader and the keyboard alone: the values read as texts;
    // each toggle is the panel that holds its pictures, pressed as the picture
    // on top is clicked. The word-check panel also holds the weight, read on
    // its own.
    for (Panneau3D* v : {m_visuMots, m_visuErreurs, m_visuPoids})
        DonneRole(v, QAccessible::StaticText);
    for (int j = 0; j < 2; ++j) {
        Panneau3D* bascule = j == 0 ? regles : sons;
        DonneRole(bascule, QAccessible::CheckBox, j == 1);
        bascule->setFocusPolicy(Qt::TabFocus);
        bascule->setProperty(k_garde, true);
        const int bas = 2 * j;
        // Visibility is read at the moment of the press: with the sounds off, Reg(3) is visible
        // and Bascule(3) is sent; with them on, Bascule(2).
        DefinitAction(bascule, [this, bas] { emit Bascule(m_reg[size_t(bas + 1)]->isVisible() ? bas + 1 : bas); });
    }
}

QList<QWidget*> VueColonneDroite::OrdreTabulation() const
{
    return {m_titre[3], m_titre[5]};
}

void VueColonneDroite::MiseEnPage()
{
    // These repeat the constructor's numbers, so a change to the layout has to be made in both
    // places.
    PlaceTwips(m_titre[0], 6960, 852, 1008, 252);
    PlaceTwips(m_visuMots, 6960, 1104, 1008, 456);
    PlaceTwips(m_titre[1], 6960, 1644, 1008, 252);
    PlaceTwips(m_visuErreurs, 6960, 1896, 1008, 456);
    for (size_t i = 2; i <= 5; ++i)
        m_titre[i]->show();
}

void VueColonneDroite::DefinitTextes(int langage)
{
    m_titre[0]->DefinitTexte(TexteLangue(IdTexte::ColonneMots, langage));
    m_titre[1]->DefinitTexte(TexteLangue(IdTexte::ColonneErreurs, langage));
    // Slots 3 and 5 get no caption, as they are the panels that hold the weight and the toggle
    // pictures.
    m_titre[2]->DefinitTexte(TexteLangue(IdTexte::ColonneRegles, langage));
    m_titre[4]->DefinitTexte(TexteLangue(IdTexte::ColonneSons, langage));
}

QList<Panneau3D*> VueColonneDroite::PanneauxTheme() const
{
    QList<Panneau3D*> p;
    for (Panneau3D* t : m_titre)
        p.append(t);
    p.append({m_visuPoids, m_visuMots, m_visuErreurs});
    return p;
}

void VueColonneDroite::Montre(const Ecran& e, bool motExistant, bool sonsActifs)
{
    m_visuPoids->DefinitTexte(e.VisuPoids);
    m_visuMots->DefinitTexte(QString::number(e.VisuMots));
    m_visuErreurs->DefinitTexte(QString::number(e.VisuErreurs));
    // Only the upper pictures are switched. Reg(0) and Reg(2) stay shown beneath and receive the
    // click once uncovered.
    m_reg[1]->setVisible(!motExistant);
    m_reg[3]->setVisible(!sonsActifs);
    // The checked state comes from the same flag as the picture, so what is read aloud and what is
    // seen agree.
    m_titre[3]->setProperty(k_coche, motExistant);
    m_titre[5]->setProperty(k_coche, sonsActifs);
}

void VueColonneDroite::NommePourLecteur(const TextesAccessibles& t, const Ecran& e)
{
    // The names are built from the Ecran, not from the panels' texts, so pass the same one as to
    // Montre.
    NommeAccessible(m_visuMots, t.Mots(e.VisuMots));
    NommeAccessible(m_visuErreurs, t.Erreurs(e.VisuErreurs));
    NommeAccessible(m_visuPoids, t.Poids(e.VisuPoids));
    NommeAccessible(m_titre[3], t.ControleMot());
    NommeAccessible(m_titre[5], t.SonsActifs());
}
