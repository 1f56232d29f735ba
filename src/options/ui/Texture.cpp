// SPDX-License-Identifier: GPL-3.0-or-later
#include "options/ui/Texture.h"

#include "options/ui/BandeGravee.h"
#include "options/ui/NavigateurFichiers.h"
#include "options/ui/ThemeJeu.h"
#include "platform/Mnemoniques.h"
#include "platform/NomsAccessibles.h"
#include "platform/Panneau3D.h"
#include "platform/PoliceJeu.h"
#include "platform/Twips.h"
#include "resources/Textes.h"

#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace {
// Runs a modal picker for a theme picture: a file navigator feeds clicks to a name panel, a
// preview and the OK button. The clicked file name is the state they share; it is joined to the
// navigator's current folder to form a path, and dropped when the folder changes. OK or a
// double-click stores that path and closes the dialog, and ChoisitTexture then reads it to tell a
// pick from a cancel.
int Langue(int langage)
{
    return LangueTextes(langage);
}
}

Texture::Texture(CibleTexture cible, const QString& repertoire, int langage, QWidget* parent,
                 const QWidget* centreSur)
    : DialogueJeu(parent, 6525, 3705,
                  k_cadreTitre | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint)
    , m_cible(cible)
{
    setObjectName(QStringLiteral("Texture"));
    setWindowModality(Qt::WindowModal);
    PrepareDialogue(this);
    const int langue = Langue(langage);
    setWindowTitle(TexteLangue(IdTexte::SelectionFichier, langue));
    // The close box, and Escape, hand nothing back.
    AccepteFermeture(true);

    auto* cadre = new Cadre(this);
    PlaceTwips(cadre, 120, 0, 6252, 2652);

    // The drive, folder and file lists, over the whole frame; Enter in the
    // folder list opens the highlighted folder.
    m_navigateur =
        new NavigateurFichiers(MotifsTexture(cible), NavigateurFichiers::OuvertureDossier::Activation, cadre);
    m_navigateur->setGeometry(cadre->rect());
    m_navigateur->PlaceListes({120, 240, 6012, 330}, {120, 720, 3852, 1752}, {4080, 720, 2052, 1455});

    auto* etiquette = new QLabel(TexteLangue(IdTexte::LibelleFichier, langue), this);
    etiquette->setObjectName(QStringLiteral("Label1"));
    PlaceTwips(etiquette, 240, 2810, 700, 300);

    m_nom = new Panneau3D(this);
    m_nom->setObjectName(QStringLiteral("NomWave"));
    m_nom->DefinitBiseau(Panneau3D::TypeBiseau::Enfonce);
    m_nom->DefinitAlignement(Qt::AlignVCenter | Qt::AlignLeft);
    PlaceTwips(m_nom, 960, 2760, 4452, 372);
    PlaceEtiquetteAvant(etiquette, m_nom);

    // For a screen reader: the lists read as what they hold.
    NommeControle(m_navigateur->findChild<QWidget*>(QStringLiteral("Drive1")), SelonLangue(langue, "Lecteurs", "Drives"));
    // The lists are descendants of the navigator reached by object name, so renaming one there
    // makes findChild return null here.
    NommeControle(m_navigateur->findChild<QWidget*>(QStringLiteral("Dir1")), SelonLangue(langue, "Dossiers", "Folders"));
    NommeControle(m_navigateur->findChild<QWidget*>(QStringLiteral("File1")), SelonLangue(langue, "Fichiers", "Files"));

    m_apercu = new Panneau3D(this);
    m_apercu->setObjectName(QStringLiteral("Preview"));
    m_apercu->DefinitCouleurFond(Qt::black);
    m_apercu->DefinitBiseau(Panneau3D::TypeBiseau::Enfonce);
    m_apercu->DefinitStyleImage(Panneau3D::StyleImage::Normal);
    PlaceTwips(m_apercu, 5520, 2760, 840, 372);

    m_ouvrir = new QPushButton(QStringLiteral("OK"), this);
    m_ouvrir->setObjectName(QStringLiteral("Ouvrir"));
    PlaceTwips(m_ouvrir, 2640, 3240, 1335, 390);
    // Stays disabled until ClicFichier has a name to work with; NomInactif disables it again.
    m_ouvrir->setEnabled(false);

    // A file is picked by a click, not by the arrow keys.
    connect(m_navigateur, &NavigateurFichiers::FichierClique, this, &Texture::ClicFichier);
    connect(m_navigateur, &NavigateurFichiers::FichierDoubleClique, this, [this](const QString& nom) {
        // The click handler runs first because Valide builds the path from the name it stores and
        // returns early without one.
        ClicFichier(nom);
        Valide();
    });
    // Connected before the first folder is opened below, so a change signalled by that call
    // already reaches NomInactif. The name panel, preview and button it touches must exist by
    // then.
    connect(m_navigateur, &NavigateurFichiers::RepertoireChange, this, &Texture::NomInactif);
    connect(m_ouvrir, &QPushButton::clicked, this, &Texture::Valide);

    // Tries the requested folder, then the process's current directory, then the root; each later
    // one is tried only if those before it failed.
    if (!ChangeRepertoire(repertoire) && !ChangeRepertoire(QDir::currentPath()))
        ChangeRepertoire(QDir::rootPath());

    if (centreSur || parent)
        PlaceSur(centreSur);
    // Alt and a letter of each caption presses its button.
    PoseMnemoniques(this);
}

QString Texture::RepertoireCourant() const
{
    return m_navigateur->RepertoireCourant();
}

bool Texture::ChangeRepertoire(const QString& repertoire)
{
    return m_navigateur->ChangeRepertoire(repertoire);
}

void Texture::ChangeLecteur(int index)
{
    m_navigateur->ChangeLecteur(index);
}

// Returns to the state without a pick. The clicked name must go with the old folder: Valide would
// otherwise join it to the new one. The panel shows the accepted extensions in grey instead of a
// name.
void Texture::NomInactif()
{
    m_fichierClique.clear();
    m_nom->DefinitTexte(ExtensionsTexture(m_cible));
    m_nom->DefinitCouleurFond(CouleurWindows(0xC0C0C0));
    m_nom->DefinitCouleurTexte(CouleurWindows(0x808080));
    m_apercu->DefinitImageFond(QPixmap());
    m_ouvrir->setEnabled(false);
}

void Texture::ClicFichier(const QString& nom)
{
    m_fichierClique = nom;
    const QString chemin = CheminTextureChoisie(m_navigateur->RepertoireCourant(), m_fichierClique);
    m_nom->DefinitTexte(m_fichierClique);
    m_nom->DefinitCouleurFond(Qt::white);
    m_nom->DefinitCouleurTexte(Qt::black);
    m_ouvrir->setEnabled(true);
    // Loaded from the joined path, built the same way as in Valide, so the preview shows the file
    // that OK would return.
    m_apercu->DefinitImageFond(ThemeJeu::LitImage(chemin));
}

void Texture::Valide()
{
    // Without a clicked file the dialog stays open.
    if (m_fichierClique.isEmpty())
        return;
    // Set before accept, and nowhere else, so closing the window by other means leaves it empty.
    m_choisie = CheminTextureChoisie(m_navigateur->RepertoireCourant(), m_fichierClique);
    accept();
}

void Texture::paintEvent(QPaintEvent* evenement)
{
    QDialog::paintEvent(evenement);
    QPainter peintre(this);
    DessineBandeGravee(peintre, width(), {3360, 3420, 3480});
}

std::optional<QString> ChoisitTexture(CibleTexture cible, const QString& repertoire, int langage,
                                      QWidget* parent, const QWidget* centreSur)
{
    Texture fenetre(cible, repertoire, langage, parent, centreSur);
    fenetre.exec();
    // The stored path, not the result of exec, decides whether something was picked.
    if (fenetre.TextureChoisie().isEmpty())
        return std::nullopt;
    return fenetre.TextureChoisie();
}
