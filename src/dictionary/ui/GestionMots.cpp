// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/ui/GestionMots.h"

#include "dictionary/FichierDictionnaire.h"
#include "dictionary/VerrouDictionnaire.h"
#include "platform/NomsAccessibles.h"
#include "platform/BoitesMessages.h"
#include "platform/Panneau3D.h"
#include "platform/PoliceJeu.h"
#include "platform/Sablier.h"
#include "platform/Twips.h"
#include "resources/Textes.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

namespace {

// Lets the player browse, add and delete dictionary words, with an EditeurMots holding the state
// and this window showing it. Clicks and keys are passed to the editor, then MetAJour copies its
// letter, list, selection, cells and status back to the controls. Actions that yield a result go
// through Resultat, which adds the beep and the spoken announcement, while AfficheStatut paints
// the steps in between. Changes are made in memory first, and Ferme writes them to the file when
// the window is left.
constexpr std::array<int, 4> k_colonnesLettres{240, 720, 1200, 1680};
constexpr std::array<int, 7> k_rangsLettres{120, 555, 990, 1425, 1860, 2295, 2730};

// The panel belongs to `parent`, which deletes it; callers keep a plain pointer and set place and
// bevel themselves.
Panneau3D* Panneau(QWidget* parent, const QString& nom, double points, bool gras)
{
    auto* p = new Panneau3D(parent);
    p->setObjectName(nom);
    p->DefinitPolice(PoliceJeu(points, gras));
    return p;
}

} // namespace

// m_editeur is built in the initialiser list, before the body asks it for the word length and the
// word count. The controls must all exist before MetAJour runs at the end, as it writes to them
// without checking for null.
GestionMots::GestionMots(Dictionnaire& dictionnaire, const QString& chemin, int langage, QWidget* parent)
    : DialogueJeu(parent, Largeur, Hauteur)
    , m_editeur(dictionnaire)
    , m_chemin(chemin)
    , m_langage(langage)
{
    setObjectName(QStringLiteral("GestionMots"));
    setWindowTitle(TexteLangue(IdTexte::TitreDictionnaire, langage));
    setFont(PoliceJeu(8.25, true));
    setAutoFillBackground(true);
    QPalette gris = palette();
    gris.setColor(QPalette::Window, CouleurWindows(0x00C0C0C0));
    setPalette(gris);
    DefinitLignesGravees({6120, 6180, 6240});

    for (int i = 0; i < 26; ++i) {
        const char lettre = char('A' + i);
        Panneau3D* key = Panneau(this, QStringLiteral("Key(%1)").arg(65 + i), 12, true);
        // Letters fill the grid row by row, four to a row. Z is i = 25: column 25 % 4 = 1 gives
        // 720, row 25 / 4 = 6 gives 2730, and the last two places of that row stay empty.
        PlaceTwips(key, k_colonnesLettres[static_cast<size_t>(i % 4)], k_rangsLettres[static_cast<size_t>(i / 4)],
                   495, 450);
        key->DefinitTexte(QString(QLatin1Char(lettre)));
        key->DefinitBiseau(Panneau3D::TypeBiseau::Releve);
        key->DefinitLargeurBiseau(2);
        // Only the left button chooses a letter, but a press of any button gives the focus back.
        connect(key, &Panneau3D::SourisEnfoncee, this, [this, lettre](Qt::MouseButton bouton) {
            if (bouton == Qt::LeftButton)
                ChoisitLettre(lettre);
            RendFocus();
        });
        m_key[static_cast<size_t>(i)] = key;
    }

    m_scan = new QListWidget(this);
    m_scan->setObjectName(QStringLiteral("Scan"));
    PlaceTwips(m_scan, 2400, 120, 3852, 2460);
    m_scan->setFont(PoliceJeu(12, true));
    NommeControle(m_scan, SelonLangue(LangueTextes(langage), "Mots du dictionnaire", "Words of the dictionary"));
    m_scan->setFocusPolicy(Qt::NoFocus);
    m_scan->setSelectionMode(QAbstractItemView::SingleSelection);
    m_scan->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette jaune = m_scan->palette();
    jaune.setColor(QPalette::Base, CouleurWindows(0x00C0FFFF));
    m_scan->setPalette(jaune);
    // Listens to presses, not to changes of the current row: MetAJour sets the current row itself,
    // and would otherwise call ChoisitLigne again from inside its own refresh.
    connect(m_scan, &QListWidget::itemPressed, this, [this](QListWidgetItem* item) {
        ChoisitLigne(m_scan->row(item));
    });

    m_fond0 = new QGroupBox(this);
    m_fond0->setObjectName(QStringLiteral("Fond(0)"));
    m_fond0->setFont(PoliceJeu(8.25, true));
    PlaceTwips(m_fond0, 240, 3240, 6012, 612);
    m_ajouter = new QRadioButton(TexteLangue(IdTexte::ModeInsertion, langage), m_fond0);
    m_ajouter->setObjectName(QStringLiteral("Ajouter"));
    m_ajouter->setFont(PoliceJeu(9.75, false));
    PlaceTwips(m_ajouter, 240, 240, 1695, 255);
    m_supprimer = new QRadioButton(TexteLangue(IdTexte::ModeSuppression, langage), m_fond0);
    m_supprimer->setObjectName(QStringLiteral("Supprimer"));
    m_supprimer->setFont(PoliceJeu(9.75, false));
    PlaceTwips(m_supprimer, 3360, 240, 2055, 255);
    // Checked before the signals are connected, so this first choice does not run the handler
    // below, whose RendFocus would come before the OK button exists.
    m_ajouter->setChecked(true);
    for (QRadioButton* option : {m_ajouter, m_supprimer}) {
        // Tab reaches the mode (one stop, the arrows choose it and keep the
        // focus); a click leaves the focus on OK, where the word is applied.
        connect(option, &QRadioButton::toggled, this, [this](bool) {
            // One change of mode makes both buttons emit toggled, so this runs twice. Reading the
            // state of m_supprimer, rather than the signal's argument, gives the same mode both
            // times.
            m_editeur.DefinitMode(m_supprimer->isChecked() ? EditeurMots::Mode::Suppression
                                                           : EditeurMots::Mode::Insertion);
            RendFocus();
        });
    }
    UnSeulArretTab({m_ajouter, m_supprimer}, Qt::TabFocus);

    m_fond1 = new QGroupBox(TexteLangue(IdTexte::EntrezMot, langage), this);
    m_fond1->setObjectName(QStringLiteral("Fond(1)"));
    m_fond1->setFont(PoliceJeu(9.75, false));
    PlaceTwips(m_fond1, 240, 3960, 6012, 1932);
    for (int i = 0; i < 8; ++i) {
        Panneau3D* cellule = Panneau(m_fond1, QStringLiteral("Relief(%1)").arg(i), 18, false);
        PlaceTwips(cellule, 120 + 600 * i, 360, 615, 615);
        cellule->DefinitBiseau(Panneau3D::TypeBiseau::Enfonce);
        cellule->DefinitLargeurBiseau(2);
        // Cells past the word length exist but stay hidden, so loops over m_relief can run to 8
        // for any length.
        cellule->setVisible(i < m_editeur.Longueur());
        connect(cellule, &Panneau3D::SourisEnfoncee, this, [this] { RendFocus(); });
        m_relief[static_cast<size_t>(i)] = cellule;
    }
    m_okay = new QPushButton(QStringLiteral("OK"), m_fond1);
    m_okay->setObjectName(QStringLiteral("OKAY"));
    PlaceTwips(m_okay, 5076, 360, 816, 612);
    connect(m_okay, &QPushButton::clicked, this, &GestionMots::Applique);

    m_etat = Panneau(m_fond1, QStringLiteral("Etat"), 9.75, false);
    PlaceTwips(m_etat, 120, 1200, 2655, 495);
    m_etat->DefinitBiseau(Panneau3D::TypeBiseau::Enfonce);
    m_nbMots = Panneau(m_fond1, QStringLiteral("NbMots"), 9.75, false);
    PlaceTwips(m_nbMots, 3240, 1200, 2655, 495);
    m_nbMots->DefinitBiseau(Panneau3D::TypeBiseau::Enfonce);
    // This panel shows the word count during editing and serves as the progress bar while Ferme
    // writes the file.
    m_nbMots->DefinitTypeRemplissage(Panneau3D::TypeRemplissage::GaucheADroite);
    for (Panneau3D* panneau : {m_etat, m_nbMots})
        connect(panneau, &Panneau3D::SourisEnfoncee, this, [this] { RendFocus(); });

    m_quitter = new QPushButton(TexteLangue(IdTexte::Quitter, langage), this);
    m_quitter->setObjectName(QStringLiteral("OK"));
    m_quitter->setFont(PoliceJeu(9.75, false));
    PlaceTwips(m_quitter, 2640, 6000, 1215, 375);
    // Tab reaches it, so that the window can be left from the keyboard.
    m_quitter->setFocusPolicy(Qt::TabFocus);
    // Keeps the dialog from making "Quitter" its default button; Enter on it is handled in
    // ToucheEnfoncee instead.
    m_quitter->setAutoDefault(false);
    connect(m_quitter, &QPushButton::clicked, this, &GestionMots::Ferme);

    // A group box has no signal for a press on its frame, so the window watches the events of both
    // frames.
    m_fond0->installEventFilter(this);
    m_fond1->installEventFilter(this);
    DefinitBoutonFocus(m_okay);
    ApercuTouches(true);

    // Written here because MetAJour touches the count only once the dictionary has been modified.
    m_nbMots->DefinitTexte(m_editeur.TexteNombreMots(m_langage));
    MetAJour();
    PlaceSurFenetre(0, 50);
}

bool GestionMots::eventFilter(QObject* objet, QEvent* evenement)
{
    // A click on a frame sends the focus back to OK as well.
    if ((objet == m_fond0 || objet == m_fond1) && evenement->type() == QEvent::MouseButtonPress)
        RendFocus();
    // The press is only observed, not consumed here: it goes on to the base class like every other
    // event.
    return DialogueJeu::eventFilter(objet, evenement);
}

// Returns false to leave the key to the controls, true when the window has dealt with it. The
// order matters for Enter: with the focus on "Quitter" it closes the window, otherwise it breaks
// out of the switch and reaches the editor through `code`. A null event is accepted: the switch
// then sees 0, matches no case, and `code` alone decides.
bool GestionMots::ToucheEnfoncee(int code, QKeyEvent* evenement)
{
    // Letters, Backspace and Enter make the word; the keys that move between
    // the controls and press them go to the controls, and Enter on "Quitter"
    // presses it.
    switch (evenement ? evenement->key() : 0) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!m_quitter->hasFocus())
            break;
        Ferme();
        return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Space:
        return false;
    default:
        break;
    }
    // A code of 0 gives the editor nothing to do, but the key is still reported as handled. The
    // callback shows the statuses the editor reports while it works, before the final refresh in
    // Resultat.
    if (code != 0)
        Resultat(m_editeur.Touche(code, [this](EditeurMots::Statut s) { AfficheStatut(s); }));
    return true;
}

void GestionMots::ToucheRelachee(QKeyEvent*)
{
    m_editeur.ToucheRelachee();
}

void GestionMots::Resultat(EditeurMots::Resultat resultat)
{
    if (resultat == EditeurMots::Resultat::Bip)
        Bip();
    // Must come before the announcement, which reads its text from the status panel that this call
    // fills.
    MetAJour();
    // What the status panel now shows is the outcome of the word applied:
    // a player who cannot see it hears it.
    if (resultat == EditeurMots::Resultat::ModeApplique || resultat == EditeurMots::Resultat::Bip)
        AnnonceAuLecteur(this, m_etat->Texte());
}

// Changes the panel only, not the editor's own status, so the next MetAJour replaces this text
// with StatutCourant. The immediate repaint makes it visible during work that holds up the event
// loop.
void GestionMots::AfficheStatut(EditeurMots::Statut statut)
{
    m_etat->DefinitTexte(EditeurMots::TexteStatut(statut, m_langage));
    m_etat->repaint();
}

void GestionMots::ChoisitLettre(char lettre)
{
    // When the editor turns the letter down, nothing is redrawn. An accepted letter must lie
    // between A and Z, as Key uses its distance from 'A' as an index.
    if (!m_editeur.ChoisitLettre(lettre))
        return;
    MetAJour();
    Key(lettre)->repaint();
}

void GestionMots::ChoisitLigne(int ligne)
{
    m_editeur.ChoisitLigne(ligne);
    MetAJour();
    RendFocus();
}

void GestionMots::Applique()
{
    Sablier sablier;
    Resultat(m_editeur.AppliqueMode([this](EditeurMots::Statut s) { AfficheStatut(s); }));
    RendFocus();
}

// Brings the controls in line with the editor, and can be called after any action. The letter and
// the list are compared with what was last shown, so they are redone only on a change; selection,
// cells and status are set again each time.
void GestionMots::MetAJour()
{
    // Letter panels: the listed letter is pressed in.
    if (m_lettreAffichee != m_editeur.LettreCourante()) {
        // Zero means that no letter panel has been pressed in yet, so there is none to raise.
        if (m_lettreAffichee != 0)
            Key(m_lettreAffichee)->DefinitBiseau(Panneau3D::TypeBiseau::Releve);
        m_lettreAffichee = m_editeur.LettreCourante();
        Key(m_lettreAffichee)->DefinitBiseau(Panneau3D::TypeBiseau::Enfonce);
    }

    // The list is refilled only when its version number differs from the one shown. The initial -1
    // stands for a list not yet shown.
    if (m_versionAffichee != m_editeur.VersionListe()) {
        m_versionAffichee = m_editeur.VersionListe();
        m_scan->clear();
        for (const QByteArray& cellule : m_editeur.Liste())
            m_scan->addItem(QString::fromLatin1(cellule));
    }
    // Done after the refill, since the row number refers to the new items and clearing the list
    // loses its position. A negative or too large row leaves the scrolling alone.
    const int defilement = m_editeur.PrendDefilement();
    if (defilement >= 0 && defilement < m_scan->count())
        m_scan->scrollToItem(m_scan->item(defilement), QAbstractItemView::PositionAtTop);
    const int selection = m_editeur.IndexSelection();
    if (selection >= 0 && selection < m_scan->count())
        m_scan->setCurrentRow(selection);
    else
        m_scan->clearSelection();

    // Cells beyond the editor's text are emptied, which wipes letters left from a longer entry:
    // with three bytes, cells 0 to 2 show them and 3 to 7 are cleared.
    const QByteArray cellules = m_editeur.Cellules();
    for (int i = 0; i < 8; ++i)
        m_relief[static_cast<size_t>(i)]->DefinitTexte(
            i < cellules.size() ? QString(QLatin1Char(cellules.at(i))) : QString());

    m_etat->DefinitTexte(EditeurMots::TexteStatut(m_editeur.StatutCourant(), m_langage));
    if (m_editeur.DictionnaireModifie())
        m_nbMots->DefinitTexte(m_editeur.TexteNombreMots(m_langage));
}

// Leaves the window, rewriting the file first when a word was changed. Without a change m_ecrit
// keeps its initial true, so "nothing to write" counts as success. The inner block ends the life
// of the Sablier before the status is cleared and the window closes.
void GestionMots::Ferme()
{
    {
        Sablier sablier;
        AfficheStatut(EditeurMots::Statut::Sauvegarde);
        if (m_editeur.DictionnaireModifie()) {
            m_nbMots->DefinitPourcentRemplissage(0);
            m_nbMots->DefinitRemplissageActif(true);
            // The file's lock is tried once, without waiting, so a word-list tool changing the
            // file at that moment makes this return false just as a disk error does.
            m_ecrit = EcritDictionnaireDuJeu(m_chemin, m_editeur.Mots(), [this](int pourcent) {
                m_nbMots->DefinitPourcentRemplissage(pourcent);
                m_nbMots->repaint();
            });
            m_nbMots->DefinitRemplissageActif(false);
            // The window closes in any case; the changes stay in memory.
            if (!m_ecrit)
                MessageErreur(this, MessageEchecFichier(IdTexte::EchecEcriture, m_langage));
        }
    }
    // The editor's status and the panel are cleared separately, because no MetAJour follows to
    // copy one to the other.
    m_editeur.DefinitStatut(EditeurMots::Statut::Vide);
    m_etat->DefinitTexte(QString());
    RendFocus();
    Termine(QDialog::Accepted);
}

// The editor works directly on `dictionnaire`, so changes are there for the caller on return even
// if the file could not be written. The result of the write is not passed back; the player has
// been told of a failure by then.
void OuvreEditeurDictionnaire(QWidget* parent, Dictionnaire& dictionnaire, const QString& chemin, int langage,
                              const MontreFenetre& montre)
{
    GestionMots fenetre(dictionnaire, chemin, langage, parent);
    MontreFenetreModale(fenetre, montre);
}
