// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/VueGrille.h"

#include "app/PanneauxAccessibles.h"
#include "app/PanneauxFenetre.h"
#include "game/Jeu.h"
#include "game/TextesAccessibles.h"
#include "platform/Forme.h"
#include "platform/PoliceJeu.h"
#include "platform/Twips.h"
#include "resources/Textes.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>

using namespace PanneauxAccessibles;

using namespace PanneauxFenetre;

namespace {

// Suivant: the window sees the key first, then the button (Enter or Space
// press it when it has the focus).
class BoutonSuivant : public QPushButton
{
public:
    BoutonSuivant(VueGrille* vue, QWidget* parent)
        : QPushButton(parent)
        , m_vue(vue)
    {
        // With autoDefault and strong focus, Enter presses the button once Tab or a click has
        // given it the focus.
        setAutoDefault(true);
        setFocusPolicy(Qt::StrongFocus);
    }

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        // The accepted flag carries the window's answer. It is set before the signal, and a slot
        // connected directly can clear it with ignore() to keep the key from the button. The
        // isVisible() test below covers a slot that has hidden the button meanwhile.
        e->accept();
        emit m_vue->ToucheEnfoncee(e);
        // A key held down from the last letter of a word must not go on to
        // press the button that has just appeared: the window leaves it
        // unaccepted.
        if (e->isAccepted() && isVisible())
            QPushButton::keyPressEvent(e);
        // Accepted again in every case: an event left ignored, by the slot or by QPushButton,
        // would go on to the parent widget.
        e->accept();
    }
    void keyReleaseEvent(QKeyEvent* e) override
    {
        emit m_vue->ToucheRelachee(e);
        // While a key is held, the repeats are told to the window but never reach the button; only
        // the real release does.
        if (!e->isAutoRepeat() && isVisible())
            QPushButton::keyReleaseEvent(e);
        e->accept();
    }

private:
    VueGrille* m_vue;
};

// The grid cover: the window's background colour with a large red cross.
class CacheGrille : public QWidget
{
public:
    using QWidget::QWidget;
    // Changing this field paints nothing by itself: Montre calls update() after it.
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

} // namespace

VueGrille::VueGrille(QWidget* fenetre)
    : QObject(fenetre)
{
    const auto relie = [this](Panneau3D* p) { connect(p, &Panneau3D::SourisDeplacee, this, &VueGrille::Survol); };
    m_tektonik = NouveauPanneau(fenetre, QStringLiteral("Tektonik"), 2040, 840, 8 * 600 + 10, 4524);
    m_tektonik->DefinitFondTransparent(true);
    relie(m_tektonik);
    const QFont lettre = PoliceJeu(18, true);
    for (int i = 0; i < 56; ++i) {
        // Cells 0 to 47 fill six rows of eight, and 48 to 55 form the input row at 3900. Cell 13,
        // for example, is column 5 of row 1, at left 3000 and top 600. Cells are 612 wide on a
        // pitch of 600, so neighbours overlap by 12 and their bevels join.
        const int c = i % 8;
        const int haut = i < 48 ? 600 * (i / 8) : 3900;
        Panneau3D* cellule = NouveauPanneau(m_tektonik, Nom("Relief", i), 600 * c, haut, 612, 612);
        cellule->DefinitBiseau(Panneau3D::TypeBiseau::Releve);
        cellule->DefinitLargeurBiseau(2);
        relie(cellule);
        m_relief[size_t(i)] = cellule;
        if (i < 48) {
            // The mark stays behind the letter.
            auto* marque = new Forme(cellule);
            marque->setObjectName(Nom("Shape2", i));
            PlaceTwips(marque, 60, 60, 495, 495);
            marque->Efface();
            m_marque[size_t(i)] = marque;
            m_lettre[size_t(i)] = NouvelleEtiquette(cellule, Nom("Label1", i), 120, 90, 375, 375, lettre);
        } else {
            m_saisie[size_t(c)] = NouvelleEtiquette(cellule, Nom("Saisie1", c), 120, 90, 375, 375, lettre);
            m_saisie[size_t(c)]->DefinitCouleurTexte(Bleu);
            auto* barre = new Forme(cellule);
            barre->setObjectName(Nom("Under", c));
            PlaceTwips(barre, 192, 480, 252, 48);
            barre->DefinitType(Forme::TypeForme::Rectangle);
            barre->DefinitCouleurRemplissage(CouleurWindows(0x0000FFFF));
            barre->DefinitRemplissagePlein(true);
            barre->DefinitCouleurBordure(Noir);
            barre->DefinitBordureVisible(true);
            barre->hide();
            m_barre[size_t(c)] = barre;
        }
    }
    m_titreSaisie = NouveauPanneau(m_tektonik, QStringLiteral("TitreSaisie"), 0, 3600, 8 * 600 + 10, 312);
    m_titreSaisie->DefinitBiseau(Panneau3D::TypeBiseau::Releve);
    relie(m_titreSaisie);

    // Lies at the same place as the input row and is created after its cells, so it is stacked
    // above them and covers them when shown.
    m_suivant = new BoutonSuivant(this, m_tektonik);
    m_suivant->setObjectName(QStringLiteral("Suivant"));
    PlaceTwips(m_suivant, 0, 3900, 8 * 600 + 10, 612);
    m_suivant->setFont(PoliceJeu(12, true));
    m_suivant->hide();
    connect(m_suivant, &QPushButton::clicked, this, &VueGrille::ClicSuivant);

    // A child of the window created after the grid panel, so it is stacked above it. Its 4824
    // twips span eight columns, which also covers the narrower grids that Dimensionne centres in
    // the same space; it therefore never has to be resized.
    auto* cache = new CacheGrille(fenetre);
    cache->setObjectName(QStringLiteral("Cache"));
    PlaceTwips(cache, 2040, 840, 4824, 4524);
    cache->hide();
    // Kept under its base type because CacheGrille is known only in this file; Montre casts it
    // back.
    m_cache = cache;

    // For a screen reader: a table of the attempt cells row by row, then the
    // input row; the attempt cells keep the focus the arrow keys give them
    // over the game's repaints.
    DonneRole(m_tektonik, QAccessible::Table, false);
    // Holds the number of columns last told to the screen reader. NommePourLecteur compares it
    // with the word's length and announces a new table only when they differ.
    m_tektonik->setProperty(k_essais, 5);
    for (int i = 0; i < 56; ++i) {
        Panneau3D* cellule = m_relief[size_t(i)];
        DonneRole(cellule, QAccessible::Cell);
        if (i < 48) {
            cellule->setProperty(k_case, i);
            cellule->setProperty(k_garde, true);
        }
    }
    // Only the 48 attempt cells are passed; the eight input cells have a role but no place in this
    // list.
    DefinitCases(m_tektonik, std::vector<QWidget*>(m_relief.begin(), m_relief.begin() + 48));
}

QList<QWidget*> VueGrille::OrdreTabulation() const
{
    return {m_suivant};
}

// Only the width changes: the cells keep their places, and those beyond the last column are
// clipped by the narrower panel. Each missing column moves the panel right by half a column, so it
// stays centred. For 6 letters the width is 3610 and the left edge 2040 + 2 * 300 = 2640.
void VueGrille::Dimensionne(int nombre)
{
    const int n = qBound(5, nombre, 8);
    const int largeur = n * 600 + 10;
    PlaceTwips(m_tektonik, 2040 + (8 - n) * 300, 840, largeur, 4524);
    RedimensionneTwips(m_titreSaisie, largeur, 312);
    RedimensionneTwips(m_suivant, largeur, 612);
}

void VueGrille::DefinitTextes(int langage)
{
    m_titreSaisie->DefinitTexte(TexteLangue(IdTexte::EspaceSaisie, langage));
}

QList<Panneau3D*> VueGrille::PanneauxTheme() const
{
    QList<Panneau3D*> p;
    for (Panneau3D* r : m_relief)
        p.append(r);
    p.append(m_titreSaisie);
    return p;
}

void VueGrille::BasculeCurseur()
{
    // Changes only the phase; which bars are visible at all is set by Montre.
    m_barresAuRepos = !m_barresAuRepos;
    PlaceBarres();
}

void VueGrille::PlaceBarres()
{
    for (Forme* barre : m_barre) {
        // The bar is a child of its cell, so a top of -480 puts it wholly above the cell, where it
        // is clipped. The blink thus leaves the visibility flag alone.
        DeplaceTwips(barre, 192, m_barresAuRepos ? 480 : -480);
        barre->DefinitBordureVisible(m_barresAuRepos);
    }
}

void VueGrille::Montre(const Ecran& e, const Partie& p, const QColor& couleurFond, int langage, bool avecTextes)
{
    for (size_t i = 0; i < 48; ++i) {
        m_lettre[i]->DefinitTexte(e.Grille[i].lettre);
        switch (e.Grille[i].marque) {
        case MarqueLettre::BienPlacee: m_marque[i]->DefinitMarque(Forme::TypeForme::Rectangle, CouleurWindows(0x000000FF)); break;
        case MarqueLettre::MalPlacee: m_marque[i]->DefinitMarque(Forme::TypeForme::Ovale, CouleurWindows(0x0000FF00)); break;
        // The shapes are reused from one word to the next, so a cell without a mark must be wiped
        // explicitly.
        default: m_marque[i]->Efface(); break;
        }
    }
    for (size_t c = 0; c < 8; ++c) {
        m_saisie[c]->DefinitTexte(e.Saisie[c].lettre);
        m_saisie[c]->DefinitCouleurTexte(e.Saisie[c].obligatoire ? RougeFonce : Bleu);
        m_barre[c]->setVisible(e.BarreVisible[c]);
    }
    // Applies the current blink phase again, without advancing it, so that a refresh does not
    // disturb the rhythm.
    PlaceBarres();

    m_titreSaisie->DefinitCouleurTexte(e.TitreSaisieBleu ? Bleu : Noir);
    auto* cache = static_cast<CacheGrille*>(m_cache);
    // The cover is repainted only when its colour really changes, since Montre may run often.
    if (cache->couleur != couleurFond) {
        cache->couleur = couleurFond;
        cache->update();
    }
    cache->setVisible(e.CacheVisible);

    if (avecTextes)
        m_suivant->setText(TexteLangue(Jeu::TexteSuivant(p.Etat), langage));
    m_suivant->setVisible(e.SuivantVisible);
}

void VueGrille::NommePourLecteur(const TextesAccessibles& t, const Ecran& e, int n)
{
    NommeAccessible(m_tektonik, t.NomGrille());
    // Reads the caption now on the button, so Montre must have set it first for the name to match
    // the state.
    NommeAccessible(m_suivant, t.LegendeParlee(m_suivant->text()));
    if (m_tektonik->property(k_essais).toInt() != n) {
        // Its columns follow the word's length: a screen reader reads the table again.
        m_tektonik->setProperty(k_essais, n);
        if (QAccessible::isActive()) {
            // Sent only while an assistive tool is listening, and after the new column count is
            // stored, so that a reader asking at once gets the new value.
            QAccessibleTableModelChangeEvent changement(m_tektonik, QAccessibleTableModelChangeEvent::ModelReset);
            QAccessible::updateAccessibility(&changement);
        }
    }
    QStringList lignes;
    for (int r = 0; r < k_rangees; ++r)
        lignes << t.Ligne(e, r, n);
    m_tektonik->setProperty(k_ligne, lignes);
    for (int i = 0; i < 48; ++i) {
        // Hides the columns the word does not use: for n = 6, cells 6, 7, 14, 15 and so on.
        m_relief[size_t(i)]->setProperty(k_cache, i % 8 >= n);
        NommeAccessible(m_relief[size_t(i)], t.Case(e.Grille[size_t(i)]));
    }
    for (int c = 0; c < 8; ++c) {
        Panneau3D* cellule = m_relief[size_t(48 + c)];
        cellule->setProperty(k_cache, c >= n);
        // An empty input cell is named like a blank attempt cell; a filled one by its letter
        // alone, as it has no mark yet.
        NommeAccessible(cellule, e.Saisie[size_t(c)].lettre.isEmpty() ? t.Case(CaseGrille{}) : e.Saisie[size_t(c)].lettre);
    }
}
