#include "options/ui/Dialogue.h"

#include "options/EvenementSon.h"
#include "options/ui/BandeGravee.h"
#include "platform/Panneau3D.h"
#include "platform/PoliceJeu.h"
#include "platform/Twips.h"
#include "resources/Textes.h"
#include "storage/Configuration.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStorageInfo>
#include <QStyle>

#include <utility>

namespace {

constexpr int k_roleChemin = Qt::UserRole + 1;
const QString k_motifWave = QStringLiteral("*.wav");

bool RepertoireLisible(const QString& chemin)
{
    const QFileInfo info(chemin);
    return info.isDir() && info.isReadable() && QDir(chemin).isReadable();
}

} // namespace

Dialogue::Dialogue(Reglages& reglages, int evenement, std::function<void(const QString&)> ecoute, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint)
    , m_reglages(reglages)
    , m_evenement(evenement)
    , m_ecoute(std::move(ecoute))
{
    setObjectName(QStringLiteral("Dialogue"));
    setWindowModality(Qt::WindowModal);
    PrepareDialogue(this);
    const int langue = m_reglages.Langage.trimmed() == QLatin1String("0") ? 0 : 1;
    setWindowTitle(TexteLangue(608, langue));
    RedimensionneTwips(this, 5715, 3720);
    setFixedSize(size());

    auto* cadre = new Cadre(this);
    cadre->setObjectName(QStringLiteral("Frame1"));
    PlaceTwips(cadre, 120, 0, 5415, 2655);

    m_lecteurs = new QComboBox(cadre);
    m_lecteurs->setObjectName(QStringLiteral("Drive1"));
    PlaceTwips(m_lecteurs, 120, 240, 5175, 330);
    m_repertoires = new QListWidget(cadre);
    m_repertoires->setObjectName(QStringLiteral("Dir1"));
    PlaceTwips(m_repertoires, 120, 720, 2895, 1830);
    m_fichiers = new QListWidget(cadre);
    m_fichiers->setObjectName(QStringLiteral("File1"));
    PlaceTwips(m_fichiers, 3240, 720, 2052, 1455);

    auto* etiquette = new QLabel(TexteLangue(126, langue), this);
    etiquette->setObjectName(QStringLiteral("Label1"));
    PlaceTwips(etiquette, 240, 2810, 700, 300);

    m_nomWave = new Panneau3D(this);
    m_nomWave->setObjectName(QStringLiteral("NomWave"));
    m_nomWave->DefinitBiseau(Panneau3D::TypeBiseau::Enfonce);
    m_nomWave->DefinitAlignement(Qt::AlignVCenter | Qt::AlignLeft);
    PlaceTwips(m_nomWave, 960, 2760, 4452, 372);

    m_playFic = new QPushButton(this);
    m_playFic->setObjectName(QStringLiteral("PlayFic"));
    PlaceTwips(m_playFic, 240, 3240, 1335, 390);
    const QIcon lecture = style()->standardIcon(QStyle::SP_MediaPlay);
    if (lecture.isNull()) {
        m_playFic->setFont(PoliceJeu(18));
        m_playFic->setText(SymboleWingdings('>'));
    } else {
        m_playFic->setIcon(lecture);
    }
    m_ouvrir = new QPushButton(QStringLiteral("OK"), this);
    m_ouvrir->setObjectName(QStringLiteral("Ouvrir"));
    PlaceTwips(m_ouvrir, 2160, 3240, 1335, 390);
    m_annuler = new QPushButton(TexteLangue(638, langue), this);
    m_annuler->setObjectName(QStringLiteral("Annuler"));
    PlaceTwips(m_annuler, 4080, 3240, 1335, 390);
    m_annuler->setDefault(true);

    connect(m_lecteurs, qOverload<int>(&QComboBox::activated), this, &Dialogue::ChangeLecteur);
    // A double-click opens a folder; Enter stays with the default button.
    connect(m_repertoires, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* element) {
        ChangeRepertoire(element->data(k_roleChemin).toString());
    });
    // A file is picked when it is selected, by a click or the arrow keys
    // (the list taking the focus selects nothing).
    connect(m_fichiers, &QListWidget::itemSelectionChanged, this, [this] {
        const QList<QListWidgetItem*> choisis = m_fichiers->selectedItems();
        if (!choisis.isEmpty())
            ChoisitFichier(choisis.first());
    });
    connect(m_fichiers, &QListWidget::itemClicked, this, &Dialogue::ChoisitFichier);
    connect(m_fichiers, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* element) {
        ChoisitFichier(element);
        Valide();
    });
    connect(m_playFic, &QPushButton::clicked, this, &Dialogue::Ecoute);
    connect(m_ouvrir, &QPushButton::clicked, this, &Dialogue::Valide);
    connect(m_annuler, &QPushButton::clicked, this, &Dialogue::PasDeSon);

    RemplitLecteurs();
    if (!ChangeRepertoire(QDir::currentPath()))
        ChangeRepertoire(QDir::rootPath());

    // Centred on the window that opened it.
    if (parent) {
        const QRect reference = parent->window()->geometry();
        move(reference.center() - QPoint(width() / 2, height() / 2));
    }
    m_annuler->setFocus(Qt::OtherFocusReason);
}

void Dialogue::RemplitLecteurs()
{
    m_lecteurs->clear();
    QStringList racines;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (volume.isValid() && volume.isReady() && !racines.contains(volume.rootPath()))
            racines << volume.rootPath();
    }
    if (!racines.contains(QDir::rootPath()))
        racines << QDir::rootPath();
    racines.sort(Qt::CaseInsensitive);
    for (const QString& racine : std::as_const(racines))
        m_lecteurs->addItem(QDir::toNativeSeparators(racine), racine);
}

void Dialogue::SelectionneLecteurDe(const QString& chemin)
{
    int index = m_lecteurs->findData(QStorageInfo(chemin).rootPath());
    if (index < 0)
        index = m_lecteurs->findData(QDir::rootPath());
    if (index >= 0)
        m_lecteurs->setCurrentIndex(index);
}

void Dialogue::ChangeLecteur(int index)
{
    const QString racine = m_lecteurs->itemData(index).toString();
    if (!racine.isEmpty() && ChangeRepertoire(racine))
        return;
    // A volume that cannot be read: back to the one of the game's own folder.
    SelectionneLecteurDe(QCoreApplication::applicationDirPath());
}

bool Dialogue::ChangeRepertoire(const QString& repertoire)
{
    if (repertoire.isEmpty() || !RepertoireLisible(repertoire))
        return false;
    m_repertoire = QDir(repertoire).absolutePath();
    SelectionneLecteurDe(m_repertoire);
    RemplitRepertoires();
    RemplitFichiers();
    NomInactif();
    return true;
}

void Dialogue::RemplitRepertoires()
{
    m_repertoires->clear();
    const QIcon ouvert = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon ferme = style()->standardIcon(QStyle::SP_DirClosedIcon);

    // The open folders from the root down to the current one, then its
    // sub-folders, each one step further in.
    QStringList chaine;
    QDir dossier(m_repertoire);
    chaine.prepend(dossier.absolutePath());
    while (!dossier.isRoot() && dossier.cdUp())
        chaine.prepend(dossier.absolutePath());
    int niveau = 0;
    QListWidgetItem* courant = nullptr;
    for (const QString& chemin : std::as_const(chaine)) {
        const QDir d(chemin);
        const QString nom = d.isRoot() ? QDir::toNativeSeparators(chemin) : d.dirName();
        auto* element = new QListWidgetItem(ouvert, QString(niveau * 2, QLatin1Char(' ')) + nom, m_repertoires);
        element->setData(k_roleChemin, chemin);
        courant = element;
        ++niveau;
    }
    const QFileInfoList sousDossiers =
        QDir(m_repertoire).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& info : sousDossiers) {
        auto* element =
            new QListWidgetItem(ferme, QString(niveau * 2, QLatin1Char(' ')) + info.fileName(), m_repertoires);
        element->setData(k_roleChemin, info.absoluteFilePath());
    }
    m_repertoires->setCurrentItem(courant);
}

void Dialogue::RemplitFichiers()
{
    const QSignalBlocker bloque(m_fichiers);
    m_fichiers->clear();
    // Letter case is ignored, as on the game's home system: "BIP.WAV" is a
    // wave file too.
    QDir dossier(m_repertoire);
    dossier.setNameFilters({k_motifWave});
    dossier.setFilter(QDir::Files);
    dossier.setSorting(QDir::Name | QDir::IgnoreCase);
    m_fichiers->addItems(dossier.entryList());
    m_fichiers->setCurrentRow(-1);
}

void Dialogue::NomInactif()
{
    m_fichierClique.clear();
    m_nomWave->DefinitTexte(k_motifWave);
    m_nomWave->DefinitCouleurFond(CouleurWindows(0xC0C0C0));
    m_nomWave->DefinitCouleurTexte(CouleurWindows(0x808080));
    m_ouvrir->setEnabled(false);
}

void Dialogue::ChoisitFichier(QListWidgetItem* element)
{
    if (!element)
        return;
    m_fichierClique = element->text();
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
    return DansRepertoire(m_repertoire, m_fichierClique);
}

void Dialogue::EnregistreChoix()
{
    if (!EvenementSonValide(m_evenement))
        return;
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
    EnregistreChoix();
    if (m_ecoute)
        m_ecoute(CheminChoisi());
}

void Dialogue::PasDeSon()
{
    if (EvenementSonValide(m_evenement)) {
        while (m_reglages.FichiersSons.size() <= m_evenement)
            m_reglages.FichiersSons.append(QString());
        m_reglages.FichiersSons[m_evenement].clear();
        emit FichierModifie(m_evenement);
    }
    done(QDialog::Rejected);
}

void Dialogue::paintEvent(QPaintEvent* evenement)
{
    QDialog::paintEvent(evenement);
    QPainter peintre(this);
    DessineBandeGravee(peintre, width(), {3360, 3420, 3480});
}
