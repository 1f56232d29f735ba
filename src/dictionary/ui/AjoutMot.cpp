// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/ui/AjoutMot.h"

#include "dictionary/Dictionnaire.h"
#include "platform/BoitesMessages.h"
#include "platform/Panneau3D.h"
#include "platform/PoliceJeu.h"
#include "platform/Sablier.h"
#include "platform/Twips.h"
#include "resources/Textes.h"

#include <QGroupBox>
#include <QMouseEvent>
#include <QPushButton>

// Asks whether an unknown word should join the dictionary and carries out the answer. The
// constructor spreads the proposal over the letter cells; Oui reads the word back from those
// cells, not from `mot`, passes it to AjouteMotInconnu and keeps the outcome in m_ajout, while Non
// only records the refusal. Both finish through Termine, and DemandeAjoutMot then turns the stored
// answer and outcome into its return code. The dictionary is held by reference, so it must outlive
// the window.
AjoutMot::AjoutMot(Dictionnaire& dictionnaire, const QString& chemin, const QString& mot, int langage,
                   QWidget* parent)
    : DialogueJeu(parent, Largeur, Hauteur)
    , m_dictionnaire(dictionnaire)
    , m_chemin(chemin)
    , m_langage(langage)
{
    setObjectName(QStringLiteral("AjoutMot"));
    setWindowTitle(TexteLangue(IdTexte::MotInconnu, langage));
    setFont(PoliceJeu(8.25, true));
    setAutoFillBackground(true);
    QPalette gris = palette();
    gris.setColor(QPalette::Window, CouleurWindows(0x00C0C0C0));
    setPalette(gris);
    DefinitLignesGravees({1800, 1860, 1920});

    m_fond = new QGroupBox(TexteLangue(IdTexte::QuestionAjoutMot, langage), this);
    m_fond->setObjectName(QStringLiteral("Fond"));
    m_fond->setFont(PoliceJeu(9.75, false));
    PlaceTwips(m_fond, 120, 120, 5052, 1452);

    const int longueur = dictionnaire.Longueur();
    // All 8 cells are made whatever the word length, and those past it are hidden. The step of 600
    // is less than the width of 615, so neighbours overlap by 15 twips: cell 0 ends at 735 and
    // cell 1 starts at 720.
    for (int i = 0; i < 8; ++i) {
        auto* cellule = new Panneau3D(m_fond);
        cellule->setObjectName(QStringLiteral("Relief(%1)").arg(i));
        PlaceTwips(cellule, 120 + 600 * i, 360, 615, 615);
        cellule->DefinitBiseau(Panneau3D::TypeBiseau::Enfonce);
        cellule->DefinitLargeurBiseau(2);
        cellule->DefinitPolice(PoliceJeu(18, false));
        if (i < mot.size() && i < longueur)
            cellule->DefinitTexte(QString(mot.at(i)));
        cellule->setVisible(i < longueur);
        connect(cellule, &Panneau3D::SourisEnfoncee, this, [this] { RendFocus(); });
        m_relief[static_cast<size_t>(i)] = cellule;
    }

    m_nbMots = new Panneau3D(m_fond);
    m_nbMots->setObjectName(QStringLiteral("NbMots"));
    PlaceTwips(m_nbMots, 120, 1080, 4815, 240);
    m_nbMots->DefinitBiseau(Panneau3D::TypeBiseau::Enfonce);
    m_nbMots->DefinitTypeRemplissage(Panneau3D::TypeRemplissage::GaucheADroite);
    connect(m_nbMots, &Panneau3D::SourisEnfoncee, this, [this] { RendFocus(); });

    m_okay = new QPushButton(TexteLangue(IdTexte::Oui, langage), this);
    m_okay->setObjectName(QStringLiteral("OKAY"));
    PlaceTwips(m_okay, 720, 1680, 1215, 375);
    m_annuler = new QPushButton(TexteLangue(IdTexte::Non, langage), this);
    m_annuler->setObjectName(QStringLiteral("Annuler"));
    PlaceTwips(m_annuler, 2880, 1680, 1215, 375);
    // No key answers "Non": the focus never rests on it.
    m_annuler->setFocusPolicy(Qt::NoFocus);
    // A push button in a QDialog is auto-default unless told otherwise, and could then become the
    // button that Enter presses.
    m_annuler->setAutoDefault(false);
    m_fond->setFocusPolicy(Qt::NoFocus);

    connect(m_okay, &QPushButton::clicked, this, &AjoutMot::Oui);
    connect(m_annuler, &QPushButton::clicked, this, &AjoutMot::Non);
    DefinitBoutonFocus(m_okay);

    PlaceSurFenetre(350, 50);
}

void AjoutMot::Oui()
{
    const int longueur = m_dictionnaire.Longueur();
    // The cells are filled from the left, so text in the last one means the proposal was long
    // enough. A shorter proposal adds nothing, yet the answer still counts as "Oui". The index
    // needs a length from 1 to 8, since operator[] on the array checks nothing.
    if (!m_relief[static_cast<size_t>(longueur - 1)]->Texte().isEmpty()) {
        Sablier sablier;
        QByteArray mot;
        for (int i = 0; i < longueur; ++i)
            mot += m_relief[static_cast<size_t>(i)]->Texte().toLatin1();

        m_nbMots->DefinitPourcentRemplissage(0);
        m_nbMots->DefinitRemplissageActif(true);
        m_ajout = AjouteMotInconnu(m_dictionnaire, mot, m_chemin, [this](int pourcent) {
            m_nbMots->DefinitPourcentRemplissage(pourcent);
            // The whole addition runs inside this slot, with no return to the event loop in
            // between, so the panel is painted at once rather than by a queued update.
            m_nbMots->repaint();
        });
        m_nbMots->DefinitRemplissageActif(false);

        if (m_ajout.DictionnairePlein())
            MessageAvertissement(this, TitreApplication(),
                                 TexteDictionnairePlein(m_dictionnaire.CapaciteMaximale(), m_langage));
        if (m_ajout.EchecEcriture())
            MessageErreur(this, MessageEchecFichier(IdTexte::EchecEcriture, m_langage));
    }
    // Set even when the list was full or the write failed: m_reponse tells what the player chose,
    // m_ajout what came of it.
    m_reponse = 0;
    Termine(QDialog::Accepted);
}

void AjoutMot::Non()
{
    m_reponse = 1;
    Termine(QDialog::Rejected);
}

int DemandeAjoutMot(QWidget* parent, Dictionnaire& dictionnaire, const QString& chemin, const QString& mot,
                    int langage, const MontreFenetre& montre)
{
    AjoutMot fenetre(dictionnaire, chemin, mot, langage, parent);
    MontreFenetreModale(fenetre, montre);
    // A full list changes the code from 0 to 2 only after "Oui". A failed write alone still
    // returns 0, the player having already seen the message.
    if (fenetre.ReponseAjout() == 0 && fenetre.Ajout().DictionnairePlein())
        return 2;
    return fenetre.ReponseAjout();
}
