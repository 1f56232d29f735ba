// SPDX-License-Identifier: GPL-3.0-or-later
#include "options/ui/NavigateurFichiers.h"

#include "platform/Twips.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QStorageInfo>
#include <QStyle>

#include <algorithm>
#include <utility>

namespace {

// Item data role of a folder's full path; the item's text is only an indented name and cannot be
// opened.
constexpr int k_roleChemin = Qt::UserRole + 1;

bool RepertoireLisible(const QString& chemin)
{
    const QFileInfo info(chemin);
    return info.isDir() && info.isReadable() && QDir(chemin).isReadable();
}

} // namespace

// Builds the three lists as children and fills only the drives. A volume or folder picked later
// goes through ChangeRepertoire, which refills the other two lists.
NavigateurFichiers::NavigateurFichiers(const QStringList& motifs, OuvertureDossier ouverture, QWidget* parent)
    : QWidget(parent)
    , m_motifs(motifs)
{
    setObjectName(QStringLiteral("Navigateur"));
    m_lecteurs = new QComboBox(this);
    m_lecteurs->setObjectName(QStringLiteral("Drive1"));
    m_repertoires = new QListWidget(this);
    m_repertoires->setObjectName(QStringLiteral("Dir1"));
    m_fichiers = new QListWidget(this);
    m_fichiers->setObjectName(QStringLiteral("File1"));

    // activated comes from the user only, so the setCurrentIndex of SelectionneLecteurDe does not
    // call ChangeLecteur back.
    connect(m_lecteurs, qOverload<int>(&QComboBox::activated), this, &NavigateurFichiers::ChangeLecteur);
    // The path is a string of its own by the time ChangeRepertoire runs, which matters because
    // refilling the list deletes `element`.
    const auto ouvre = [this](QListWidgetItem* element) { ChangeRepertoire(element->data(k_roleChemin).toString()); };
    if (ouverture == OuvertureDossier::Activation)
        connect(m_repertoires, &QListWidget::itemActivated, this, ouvre);
    else
        connect(m_repertoires, &QListWidget::itemDoubleClicked, this, ouvre);

    // The list taking the focus selects nothing.
    connect(m_fichiers, &QListWidget::itemSelectionChanged, this, [this] {
        // The selection can also change to nothing, which is not reported.
        const QList<QListWidgetItem*> choisis = m_fichiers->selectedItems();
        if (!choisis.isEmpty())
            emit FichierSelectionne(choisis.first()->text());
    });
    connect(m_fichiers, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* element) { emit FichierClique(element->text()); });
    connect(m_fichiers, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* element) { emit FichierDoubleClique(element->text()); });

    RemplitLecteurs();
}

void NavigateurFichiers::PlaceListes(const QRect& lecteurs, const QRect& repertoires, const QRect& fichiers)
{
    PlaceTwips(m_lecteurs, lecteurs.x(), lecteurs.y(), lecteurs.width(), lecteurs.height());
    PlaceTwips(m_repertoires, repertoires.x(), repertoires.y(), repertoires.width(), repertoires.height());
    PlaceTwips(m_fichiers, fichiers.x(), fichiers.y(), fichiers.width(), fichiers.height());
}

void NavigateurFichiers::RemplitLecteurs()
{
    m_lecteurs->clear();
    QStringList racines;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (volume.isValid() && volume.isReady() && !racines.contains(volume.rootPath()))
            racines << volume.rootPath();
    }
    // The root is listed even when no ready volume reports it, since SelectionneLecteurDe falls
    // back on it.
    if (!racines.contains(QDir::rootPath()))
        racines << QDir::rootPath();
    racines.sort(Qt::CaseInsensitive);
    // Shown with the system's separators, but the data keeps Qt's own form, the one findData
    // compares with rootPath.
    for (const QString& racine : std::as_const(racines))
        m_lecteurs->addItem(QDir::toNativeSeparators(racine), racine);
}

void NavigateurFichiers::SelectionneLecteurDe(const QString& chemin)
{
    int index = m_lecteurs->findData(QStorageInfo(chemin).rootPath());
    if (index < 0)
        index = m_lecteurs->findData(QDir::rootPath());
    if (index >= 0)
        m_lecteurs->setCurrentIndex(index);
}

// An index outside the list gives an empty root and takes the failure path too. There only the
// drive list moves; the folder and file lists stay on the folder they showed.
void NavigateurFichiers::ChangeLecteur(int index)
{
    const QString racine = m_lecteurs->itemData(index).toString();
    if (!racine.isEmpty() && ChangeRepertoire(racine))
        return;
    // A volume that cannot be read: back to the one of the game's own folder.
    SelectionneLecteurDe(QCoreApplication::applicationDirPath());
}

bool NavigateurFichiers::ChangeRepertoire(const QString& repertoire)
{
    // Checked before any member changes, so a refusal leaves the three lists and m_repertoire
    // untouched.
    if (repertoire.isEmpty() || !RepertoireLisible(repertoire))
        return false;
    // Set before the refills, which both read m_repertoire; the signal goes last, so that its
    // receivers find the lists up to date.
    m_repertoire = QDir(repertoire).absolutePath();
    SelectionneLecteurDe(m_repertoire);
    RemplitRepertoires();
    RemplitFichiers();
    emit RepertoireChange(m_repertoire);
    return true;
}

void NavigateurFichiers::RemplitRepertoires()
{
    m_repertoires->clear();
    const QIcon ouvert = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon ferme = style()->standardIcon(QStyle::SP_DirClosedIcon);

    // The open folders from the root down to the current one, then its
    // sub-folders, each one step further in.
    QStringList chaine;
    // The climb stops at the root, or earlier when cdUp fails. For /home/jeu the chain is /,
    // /home, /home/jeu, indented by 0, 2 and 4 spaces, and the sub-folders by 6.
    QDir dossier(m_repertoire);
    chaine.prepend(dossier.absolutePath());
    while (!dossier.isRoot() && dossier.cdUp())
        chaine.prepend(dossier.absolutePath());
    int niveau = 0;
    QListWidgetItem* courant = nullptr;
    for (const QString& chemin : std::as_const(chaine)) {
        const QDir d(chemin);
        // dirName is empty for a root, so its path is shown instead.
        const QString nom = d.isRoot() ? QDir::toNativeSeparators(chemin) : d.dirName();
        auto* element = new QListWidgetItem(ouvert, QString(niveau * 2, QLatin1Char(' ')) + nom, m_repertoires);
        element->setData(k_roleChemin, chemin);
        courant = element;
        ++niveau;
    }
    // Without QDir::Hidden in the filter, hidden folders are left out.
    const QFileInfoList sousDossiers =
        QDir(m_repertoire).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& info : sousDossiers) {
        auto* element =
            new QListWidgetItem(ferme, QString(niveau * 2, QLatin1Char(' ')) + info.fileName(), m_repertoires);
        element->setData(k_roleChemin, info.absoluteFilePath());
    }
    // The chain holds at least the current folder, so `courant` is not null here.
    m_repertoires->setCurrentItem(courant);
}

void NavigateurFichiers::RemplitFichiers()
{
    // Keeps clearing and refilling from firing itemSelectionChanged, which would pass for a choice
    // of the player.
    const QSignalBlocker bloque(m_fichiers);
    m_fichiers->clear();
    // Name filters ignore letter case: "BIP.WAV" matches "*.wav".
    QDir dossier(m_repertoire);
    dossier.setNameFilters(m_motifs);
    dossier.setFilter(QDir::Files);
    dossier.setSorting(QDir::Name | QDir::IgnoreCase);
    m_fichiers->addItems(dossier.entryList());
    m_fichiers->setCurrentRow(-1);
}

// Both widgets must share a parent, as their x are compared. With the panel at 100, a label at 50
// and a 61-pixel caption, the right edge is 94 and the left moves to 33; a label at 20 would stay
// there. The left edge stops at 0, so a caption wider than the room before the panel does not fit
// whole.
void PlaceEtiquetteAvant(QLabel* etiquette, const QWidget* voisin)
{
    constexpr int ecart = 6;
    const int texte = etiquette->fontMetrics().horizontalAdvance(etiquette->text()) + 1;
    const int droite = voisin->x() - ecart;  // one past the caption's last pixel
    const int gauche = std::max(0, std::min(etiquette->x(), droite - texte));
    etiquette->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    etiquette->setGeometry(gauche, etiquette->y(), droite - gauche, etiquette->height());
}
