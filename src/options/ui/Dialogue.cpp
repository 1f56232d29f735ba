// SPDX-License-Identifier: GPL-3.0-or-later
#include "options/ui/Dialogue.h"

#include "options/EvenementSon.h"
#include "options/ui/BandeGravee.h"
#include "options/ui/NavigateurFichiers.h"
#include "platform/Mnemoniques.h"
#include "platform/NomsAccessibles.h"
#include "platform/Panneau3D.h"
#include "platform/PoliceJeu.h"
#include "platform/Twips.h"
#include "resources/Textes.h"
#include "storage/Configuration.h"

#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyle>

#include <utility>

namespace {

// Lets the player pick the wave file of one sound event, hear it, or leave the event silent. The
// file browser's signals set or clear the picked name, and the name panel and the OK button follow
// it. The buttons write straight into the settings and announce the change with FichierModifie, so
// there is no copy to commit or roll back when the window closes. An empty entry in the settings
// means no sound.
const QString k_motifWave = QStringLiteral("*.wav");

} // namespace

Dialogue::Dialogue(Reglages& reglages, int evenement, QWidget* parent)
    : DialogueJeu(parent, 5715, 3720, k_cadreTitre | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint)
    , m_reglages(reglages)
    , m_evenement(evenement)
{
    setObjectName(QStringLiteral("Dialogue"));
    setWindowModality(Qt::WindowModal);
    PrepareDialogue(this);
    const int langue = m_reglages.langue();
    setWindowTitle(TexteLangue(IdTexte::SelectionFichier, langue));
    // The close box, and Escape, change nothing more.
    AccepteFermeture(true);

    auto* cadre = new Cadre(this);
    cadre->setObjectName(QStringLiteral("Frame1"));
    PlaceTwips(cadre, 120, 0, 5415, 2655);

    // The drive, folder and file lists, over the whole frame; Enter stays
    // with "Pas de son".
    m_navigateur = new NavigateurFichiers({k_motifWave}, NavigateurFichiers::OuvertureDossier::DoubleClic, cadre);
    m_navigateur->setGeometry(cadre->rect());
    m_navigateur->PlaceListes({120, 240, 5175, 330}, {120, 720, 2895, 1830}, {3240, 720, 2052, 1455});

    auto* etiquette = new QLabel(TexteLangue(IdTexte::LibelleFichier, langue), this);
    etiquette->setObjectName(QStringLiteral("Label1"));
    PlaceTwips(etiquette, 240, 2810, 700, 300);

    m_nomWave = new Panneau3D(this);
    m_nomWave->setObjectName(QStringLiteral("NomWave"));
    m_nomWave->DefinitBiseau(Panneau3D::TypeBiseau::Enfonce);
    m_nomWave->DefinitAlignement(Qt::AlignVCenter | Qt::AlignLeft);
    PlaceTwips(m_nomWave, 960, 2760, 4452, 372);
    PlaceEtiquetteAvant(etiquette, m_nomWave);

    // For a screen reader: the lists read as what they hold.
    NommeControle(m_navigateur->findChild<QWidget*>(QStringLiteral("Drive1")), SelonLangue(langue, "Lecteurs", "Drives"));
    NommeControle(m_navigateur->findChild<QWidget*>(QStringLiteral("Dir1")), SelonLangue(langue, "Dossiers", "Folders"));
    NommeControle(m_navigateur->findChild<QWidget*>(QStringLiteral("File1")), SelonLangue(langue, "Fichiers", "Files"));

    m_playFic = new QPushButton(this);
    m_playFic->setObjectName(QStringLiteral("PlayFic"));
    PlaceTwips(m_playFic, 240, 3240, 1335, 390);
    const QIcon lecture = style()->standardIcon(QStyle::SP_MediaPlay);
    // A style without a play icon gets a character of the symbol font instead, so the button is
    // not blank.
    if (lecture.isNull()) {
        m_playFic->setFont(PoliceJeu(18));
        m_playFic->setText(SymboleWingdings('>'));
    } else {
        m_playFic->setIcon(lecture);
    }
    NommeControle(m_playFic, SelonLangue(langue, "Écouter", "Listen"));
    m_ouvrir = new QPushButton(QStringLiteral("OK"), this);
    m_ouvrir->setObjectName(QStringLiteral("Ouvrir"));
    PlaceTwips(m_ouvrir, 2160, 3240, 1335, 390);
    m_annuler = new QPushButton(TexteLangue(IdTexte::PasDeSon, langue), this);
    m_annuler->setObjectName(QStringLiteral("Annuler"));
    PlaceTwips(m_annuler, 4080, 3240, 1335, 390);
    m_annuler->setDefault(true);

    // A file is picked when it is selected, by a click or the arrow keys.
    connect(m_navigateur, &NavigateurFichiers::FichierSelectionne, this, &Dialogue::ChoisitFichier);
    // One click may run ChoisitFichier through both signals; this is harmless, since it only sets
    // the same name again.
    connect(m_navigateur, &NavigateurFichiers::FichierClique, this, &Dialogue::ChoisitFichier);
    // The name is set again before Valide, which does nothing while no file is picked.
    connect(m_navigateur, &NavigateurFichiers::FichierDoubleClique, this, [this](const QString& nom) {
        ChoisitFichier(nom);
        Valide();
    });
    // The picked name holds no folder, so it must be dropped when the folder changes: otherwise
    // CheminChoisi would join the old name to the new folder.
    connect(m_navigateur, &NavigateurFichiers::RepertoireChange, this, &Dialogue::NomInactif);
    connect(m_playFic, &QPushButton::clicked, this, &Dialogue::Ecoute);
    connect(m_ouvrir, &QPushButton::clicked, this, &Dialogue::Valide);
    connect(m_annuler, &QPushButton::clicked, this, &Dialogue::PasDeSon);

    // Done after the connections, so that a folder change signalled here already reaches
    // NomInactif. The root serves when the working directory cannot be opened.
    if (!ChangeRepertoire(QDir::currentPath()))
        ChangeRepertoire(QDir::rootPath());

    // Centred on the window that opened it.
    if (parent)
        PlaceSurFenetre();
    m_annuler->setFocus(Qt::OtherFocusReason);
    // Alt and a letter of each caption presses its button.
    PoseMnemoniques(this);
}

QString Dialogue::RepertoireCourant() const
{
    return m_navigateur->RepertoireCourant();
}

bool Dialogue::ChangeRepertoire(const QString& repertoire)
{
    return m_navigateur->ChangeRepertoire(repertoire);
}

void Dialogue::ChangeLecteur(int index)
{
    m_navigateur->ChangeLecteur(index);
}

void Dialogue::NomInactif()
{
    // The empty name is what the other methods test; the greyed pattern in the panel is only for
    // show. The listen button stays enabled, and Ecoute checks the name itself.
    m_fichierClique.clear();
    m_nomWave->DefinitTexte(k_motifWave);
    m_nomWave->DefinitCouleurFond(CouleurWindows(0xC0C0C0));
    m_nomWave->DefinitCouleurTexte(CouleurWindows(0x808080));
    m_ouvrir->setEnabled(false);
}

void Dialogue::ChoisitFichier(const QString& nom)
{
    m_fichierClique = nom;
    m_nomWave->DefinitTexte(m_fichierClique);
    m_nomWave->DefinitCouleurFond(Qt::white);
    m_nomWave->DefinitCouleurTexte(Qt::black);
    m_ouvrir->setEnabled(true);
}

QString Dialogue::CheminChoisi() const
{
    if (m_fichierClique.isEmpty())
        return QString();
    // No doubled separator when the folder is a root.
    return DansRepertoire(m_navigateur->RepertoireCourant(), m_fichierClique);
}

void Dialogue::EnregistreChoix()
{
    // Checked before the list is touched, as the number is used as an index below.
    if (!EvenementSonValide(m_evenement))
        return;
    // The list may be shorter than the event's number: with 2 entries and event 5, four empty ones
    // are added, making 6, and index 5 exists. The events in between stay silent.
    while (m_reglages.FichiersSons.size() <= m_evenement)
        m_reglages.FichiersSons.append(QString());
    m_reglages.FichiersSons[m_evenement] = CheminChoisi();
    emit FichierModifie(m_evenement);
}

void Dialogue::Valide()
{
    if (m_fichierClique.isEmpty())
        return;
    EnregistreChoix();
    accept();
}

void Dialogue::Ecoute()
{
    if (m_fichierClique.isEmpty())
        return;
    // Listening already stores the file in the settings, before the request to play goes out.
    // Closing the window afterwards does not bring the former file back.
    EnregistreChoix();
    emit EcouteDemandee(CheminChoisi());
}

void Dialogue::PasDeSon()
{
    if (EvenementSonValide(m_evenement)) {
        while (m_reglages.FichiersSons.size() <= m_evenement)
            m_reglages.FichiersSons.append(QString());
        // Emptied rather than removed: the position in the list is the event's number, and a
        // removal would shift the sounds of the events after it.
        m_reglages.FichiersSons[m_evenement].clear();
        emit FichierModifie(m_evenement);
    }
    // The result is Rejected although the settings may have changed, so FichierModifie, not the
    // dialog's result, tells that a sound was taken off.
    done(QDialog::Rejected);
}

void Dialogue::paintEvent(QPaintEvent* evenement)
{
    QDialog::paintEvent(evenement);
    QPainter peintre(this);
    // The lines, from 3360 to 3495 twips, fall within the height of the buttons (3240 to 3630),
    // which are painted later and cover them, leaving the band visible only between and beside the
    // buttons.
    DessineBandeGravee(peintre, width(), {3360, 3420, 3480});
}
