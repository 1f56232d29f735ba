// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/ui/Scores.h"

#include "platform/Mnemoniques.h"
#include "platform/NomsAccessibles.h"
#include "platform/BoitesMessages.h"
#include "platform/Forme.h"
#include "platform/Panneau3D.h"
#include "platform/PoliceJeu.h"
#include "platform/Twips.h"
#include "resources/Textes.h"
#include "storage/InsertionScore.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {

// Position and width of a column in twips. Title and list have their own pair because the third
// column's list starts 15 twips before its title and is 15 wider, so both end at 4695.
struct PlaceColonne
{
    int titreGauche;
    int titreLargeur;
    int listeGauche;
    int listeLargeur;
};

// The order must match `titres` in the constructor and the cases of TexteEntree, as one index c
// serves all three. The last column ends at 5880 + 1815 = 7695, which leaves the same 120 margin
// as on the left of the 7815-wide window.
constexpr std::array<PlaceColonne, 5> k_colonnes{{
    {120, 1935, 120, 1935},
    {2160, 1455, 2160, 1455},
    {3720, 975, 3705, 990},
    {4800, 975, 4800, 975},
    {5880, 1815, 5880, 1815},
}};

// The text is returned as stored, blanks included; AfficheScores trims it for the read list.
// Column 4, the date, falls under default.
QString TexteEntree(const EntreeScore& e, int colonne)
{
    switch (colonne) {
    case 0: return e.nom;
    case 1: return e.score;
    case 2: return e.mots;
    case 3: return e.bonus;
    default: return e.date;
    }
}

} // namespace

// The table is held by reference: it must outlive the window, and erasing the scores changes the
// caller's own table.
Scores::Scores(TableScores& table, const QString& cheminScores, int nombre, int langage, int nouvScore,
               QWidget* parent, OuvreStatistiques ouvreStatistiques)
    : DialogueJeu(parent, Largeur, Hauteur)
    , m_table(table)
    , m_chemin(cheminScores)
    , m_langage(langage)
{
    setObjectName(QStringLiteral("Scores"));
    // The titles for 5 to 8 letters follow one another, so the length becomes a rank from 0 to 3:
    // 6 gives 1, and an out-of-range 9 is held at 8 and gives 3.
    setWindowTitle(TexteLangue(TexteDeRang(IdTexte::TitreChampions, qBound(5, nombre, 8) - 5), langage));
    setFont(PoliceJeu(8.25, true));

    const QString titres[5] = {TexteLangue(IdTexte::EnteteNoms, langage), QStringLiteral("SCORES"),
                               TexteLangue(IdTexte::EnteteMots, langage), QStringLiteral("BONUS"),
                               QStringLiteral("DATE")};
    for (int c = 0; c < 5; ++c) {
        const PlaceColonne& col = k_colonnes[static_cast<size_t>(c)];
        auto* titre = new Panneau3D(titres[c], this);
        titre->setObjectName(QStringLiteral("Titre(%1)").arg(c));
        PlaceTwips(titre, col.titreGauche, 120, col.titreLargeur, 375);
        titre->DefinitBiseau(Panneau3D::TypeBiseau::Releve);
        titre->DefinitLargeurBiseau(2);
        titre->DefinitPolice(PoliceJeu(9.75, true));
        m_titre[static_cast<size_t>(c)] = titre;

        auto* liste = new Panneau3D(this);
        liste->setObjectName(QStringLiteral("Liste(%1)").arg(c));
        PlaceTwips(liste, col.listeGauche, 600, col.listeLargeur, 3015);
        liste->DefinitBiseau(Panneau3D::TypeBiseau::Enfonce);
        liste->DefinitLargeurBiseau(2);
        m_liste[static_cast<size_t>(c)] = liste;

        // m_lignes has room for ten lines a column and is indexed unchecked, so k_entreesScores
        // must not exceed ten.
        for (int i = 0; i < k_entreesScores; ++i) {
            auto* ligne = new QLabel(liste);
            ligne->setObjectName(QStringLiteral("Ligne(%1)").arg(i));
            ligne->setFont(PoliceJeu(9.75, true));
            ligne->setAlignment(Qt::AlignCenter);
            ligne->setAttribute(Qt::WA_TransparentForMouseEvents);
            // Positions are relative to the list panel. The tenth line starts at 38 + 9 * 300 =
            // 2738 and ends at 3008, just inside the 3015 height.
            PlaceTwips(ligne, 0, HautPremiereLigne + i * PasLignes, col.listeLargeur, HauteurLigne);
            m_lignes[static_cast<size_t>(c)][static_cast<size_t>(i)] = ligne;
        }

        // Each list has its own frame, since a child widget is clipped to its parent: one entry is
        // marked by five frames side by side. They stay hidden until a rank is given.
        auto* cadre = new Forme(liste);
        cadre->setObjectName(QStringLiteral("Cadre(%1)").arg(c));
        cadre->DefinitType(Forme::TypeForme::Rectangle);
        cadre->DefinitRemplissagePlein(false);
        // A Windows colour value holds blue in its high byte, so this is blue, not red.
        cadre->DefinitCouleurBordure(CouleurWindows(0x00FF0000));
        cadre->DefinitBordureVisible(true);
        cadre->DefinitLargeurBordure(2);
        cadre->hide();
        m_cadre[static_cast<size_t>(c)] = cadre;
    }

    m_command1 = new QPushButton(TexteLangue(IdTexte::EffacerScores, langage), this);
    m_command1->setObjectName(QStringLiteral("Command1"));
    m_command1->setFont(PoliceJeu(9.75, false));
    PlaceTwips(m_command1, 120, 3780, 1935, 375);
    // Qt makes buttons in a dialog auto-default, which lets the focused one take Enter; this is
    // turned off so that Enter does not start an erase.
    m_command1->setAutoDefault(false);

    m_ok = new QPushButton(TexteLangue(IdTexte::OkFormidable, langage), this);
    m_ok->setObjectName(QStringLiteral("OK"));
    m_ok->setFont(PoliceJeu(9.75, false));
    PlaceTwips(m_ok, 4800, 3780, 2895, 375);

    // An empty function tests false: the button is then not created and BoutonStatistiques()
    // returns null.
    if (ouvreStatistiques) {
        m_statistiques = new QPushButton(TexteLangue(IdTexte::Statistiques, langage), this);
        m_statistiques->setObjectName(QStringLiteral("Statistiques"));
        m_statistiques->setFont(PoliceJeu(9.75, false));
        PlaceTwips(m_statistiques, 2280, 3780, 2400, 375);
        m_statistiques->setAutoDefault(false);
        // The function is captured by copy because the constructor's parameter is gone by the time
        // of a click.
        connect(m_statistiques, &QPushButton::clicked, this, [this, ouvreStatistiques] {
            ouvreStatistiques(this);
            RendFocus();
        });
        // Tab follows creation order by default, which would put this button after OK; these two
        // calls place it between the erase button and OK.
        setTabOrder(m_command1, m_statistiques);
        setTabOrder(m_statistiques, m_ok);
    }

    // The table as a screen reader reads it: one row a champion, walked
    // with the arrows, the Tab stop after OK.
    m_lus = ListeLue(this, windowTitle());
    setTabOrder(m_ok, m_lus);

    connect(m_command1, &QPushButton::clicked, this, &Scores::EffaceScores);
    connect(m_ok, &QPushButton::clicked, this, [this] { Termine(QDialog::Accepted); });
    DefinitBoutonFocus(m_ok);

    // This needs the labels and m_lus to exist, and must run before setCurrentRow below, which
    // selects one of the rows it fills.
    AfficheScores();
    // Rank 0, or one outside the table, marks nothing.
    if (nouvScore >= 1 && nouvScore <= k_entreesScores) {
        for (int c = 0; c < 5; ++c) {
            Forme* cadre = m_cadre[static_cast<size_t>(c)];
            // Rank 3 puts the frame at 38 + 2 * 300 = 638, level with the third line. It is inset
            // 15 twips on each side, hence the width less 30.
            PlaceTwips(cadre, 15, HautPremiereLigne + (nouvScore - 1) * PasLignes,
                       k_colonnes[static_cast<size_t>(c)].listeLargeur - 30, HauteurLigne);
            cadre->show();
            cadre->raise();
        }
        m_lus->setCurrentRow(nouvScore - 1);
    }
    PlaceSurFenetre(0, 500);
    // Alt and a letter of each caption presses its button.
    PoseMnemoniques(this);
}

// Fills both views of the table, the visible columns and the list for screen readers, so they stay
// in step. The labels are reused, so it can be called again after any change.
void Scores::AfficheScores()
{
    for (int c = 0; c < 5; ++c)
        for (int i = 0; i < k_entreesScores; ++i)
            m_lignes[static_cast<size_t>(c)][static_cast<size_t>(i)]->setText(
                TexteEntree(m_table.entrees[static_cast<size_t>(i)], c));
    QStringList lignes;
    for (int i = 0; i < k_entreesScores; ++i) {
        const EntreeScore& e = m_table.entrees[static_cast<size_t>(i)];
        // The four texts go in through a single arg() call, which replaces them in one pass: a
        // name that contains "%4" is left as typed instead of being taken for a placeholder.
        QString ligne = SelonLangue(m_langage, "%1. %2 : %3 points, %4 mots, bonus %5", "%1. %2: %3 points, %4 words, bonus %5")
                            .arg(i + 1)
                            .arg(e.nom.trimmed(), e.score.trimmed(), e.mots.trimmed(), e.bonus.trimmed());
        // A blank date is left out, along with its comma.
        if (!e.date.trimmed().isEmpty())
            ligne += QStringLiteral(", ") + e.date.trimmed();
        lignes << ligne;
    }
    DefinitLignesLues(m_lus, lignes);
}

// The values are read back from the labels, so they are what the window shows. A column outside
// 0..4 gives an empty list, whereas Titre, Liste and Cadre throw through at().
QStringList Scores::Colonne(int c) const
{
    QStringList valeurs;
    if (c < 0 || c >= 5)
        return valeurs;
    for (const QLabel* ligne : m_lignes[static_cast<size_t>(c)])
        valeurs << ligne->text();
    return valeurs;
}

// Non is the default answer, so a hasty Enter erases nothing. The focus is handed back whichever
// answer is given.
void Scores::EffaceScores()
{
    if (QuestionOuiNon(this, TitreApplication(), TexteLangue(IdTexte::QuestionEffacerScores, m_langage),
                       BoutonParDefaut::Non,
                       TexteLangue(IdTexte::Oui, m_langage), TexteLangue(IdTexte::Non, m_langage))) {
        // A failed write leaves the file and the table as they were, and says so.
        if (!EffaceScoresFichier(m_chemin, m_table))
            MessageErreur(this, MessageEchecFichier(IdTexte::EchecEcriture, m_langage));
        AfficheScores();
    }
    RendFocus();
}

// There is no result to return: an erase made in the window is already in the caller's `table`
// when this ends.
void MontreScores(QWidget* parent, TableScores& table, const QString& cheminScores, int nombre, int langage,
                  int nouvScore, const MontreFenetre& montre, Scores::OuvreStatistiques ouvreStatistiques)
{
    Scores scores(table, cheminScores, nombre, langage, nouvScore, parent, std::move(ouvreStatistiques));
    MontreFenetreModale(scores, montre);
}
