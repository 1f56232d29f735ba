#include "options/ui/Texture.h"

#include "options/ui/BandeGravee.h"
#include "options/ui/ThemeJeu.h"
#include "platform/Panneau3D.h"
#include "platform/PoliceJeu.h"
#include "platform/Twips.h"
#include "resources/Textes.h"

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

namespace {
int Langue(const QString& langage)
{
    return langage.trimmed() == QLatin1String("0") ? 0 : 1;
}

constexpr int k_roleChemin = Qt::UserRole + 1;

bool RepertoireLisible(const QString& chemin)
{
    const QFileInfo info(chemin);
    return info.isDir() && info.isReadable() && QDir(chemin).exists();
}
}

Texture::Texture(CibleTexture cible, const QString& repertoire, const QString& langage, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint
                          | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_cible(cible)
{
    setObjectName(QStringLiteral("Texture"));
    setWindowModality(Qt::WindowModal);
    PrepareDialogue(this);
    const int langue = Langue(langage);
    setWindowTitle(TexteLangue(608, langue));
    RedimensionneTwips(this, 6525, 3705);
    setFixedSize(size());

    auto* cadre = new Cadre(this);
    PlaceTwips(cadre, 120, 0, 6252, 2652);

    m_lecteurs = new QComboBox(cadre);
    m_lecteurs->setObjectName(QStringLiteral("Drive1"));
    PlaceTwips(m_lecteurs, 120, 240, 6012, 330);
    m_repertoires = new QListWidget(cadre);
    m_repertoires->setObjectName(QStringLiteral("Dir1"));
    PlaceTwips(m_repertoires, 120, 720, 3852, 1752);
    m_fichiers = new QListWidget(cadre);
    m_fichiers->setObjectName(QStringLiteral("File1"));
    PlaceTwips(m_fichiers, 4080, 720, 2052, 1455);

    auto* etiquette = new QLabel(TexteLangue(126, langue), this);
    etiquette->setObjectName(QStringLiteral("Label1"));
    PlaceTwips(etiquette, 240, 2810, 700, 300);

    m_nom = new Panneau3D(this);
    m_nom->setObjectName(QStringLiteral("NomWave"));
    m_nom->DefinitBiseau(Panneau3D::TypeBiseau::Enfonce);
    m_nom->DefinitAlignement(Qt::AlignVCenter | Qt::AlignLeft);
    PlaceTwips(m_nom, 960, 2760, 4452, 372);

    m_apercu = new Panneau3D(this);
    m_apercu->setObjectName(QStringLiteral("Preview"));
    m_apercu->DefinitCouleurFond(Qt::black);
    m_apercu->DefinitBiseau(Panneau3D::TypeBiseau::Enfonce);
    m_apercu->DefinitStyleImage(Panneau3D::StyleImage::Normal);
    PlaceTwips(m_apercu, 5520, 2760, 840, 372);

    m_ouvrir = new QPushButton(QStringLiteral("OK"), this);
    m_ouvrir->setObjectName(QStringLiteral("Ouvrir"));
    PlaceTwips(m_ouvrir, 2640, 3240, 1335, 390);
    m_ouvrir->setEnabled(false);

    connect(m_lecteurs, qOverload<int>(&QComboBox::activated), this, &Texture::ChangeLecteur);
    connect(m_repertoires, &QListWidget::itemActivated, this, [this](QListWidgetItem* element) {
        ChangeRepertoire(element->data(k_roleChemin).toString());
    });
    connect(m_fichiers, &QListWidget::itemClicked, this, &Texture::ClicFichier);
    connect(m_fichiers, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* element) {
        ClicFichier(element);
        Valide();
    });
    connect(m_ouvrir, &QPushButton::clicked, this, &Texture::Valide);

    RemplitLecteurs();
    QString depart = repertoire;
    if (!RepertoireLisible(depart))
        depart = QDir::currentPath();
    if (!ChangeRepertoire(depart))
        ChangeRepertoire(QDir::rootPath());

    // Centred on the window that opened it.
    if (parent) {
        const QRect reference = parent->window()->geometry();
        move(reference.center() - QPoint(width() / 2, height() / 2));
    }
}

void Texture::RemplitLecteurs()
{
    m_lecteurs->clear();
    QStringList racines;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (!volume.isValid() || !volume.isReady())
            continue;
        if (!racines.contains(volume.rootPath()))
            racines << volume.rootPath();
    }
    if (!racines.contains(QDir::rootPath()))
        racines << QDir::rootPath();
    racines.sort(Qt::CaseInsensitive);
    for (const QString& racine : racines)
        m_lecteurs->addItem(QDir::toNativeSeparators(racine), racine);
}

void Texture::SelectionneLecteurDe(const QString& chemin)
{
    const QString racine = QStorageInfo(chemin).rootPath();
    int index = m_lecteurs->findData(racine);
    if (index < 0)
        index = m_lecteurs->findData(QDir::rootPath());
    if (index >= 0)
        m_lecteurs->setCurrentIndex(index);
}

void Texture::ChangeLecteur(int index)
{
    const QString racine = m_lecteurs->itemData(index).toString();
    if (!racine.isEmpty() && ChangeRepertoire(racine))
        return;
    // An unreadable drive: back to the drive of the game's own folder.
    SelectionneLecteurDe(QCoreApplication::applicationDirPath());
}

bool Texture::ChangeRepertoire(const QString& repertoire)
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

void Texture::RemplitRepertoires()
{
    m_repertoires->clear();
    const QIcon ouvert = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon ferme = style()->standardIcon(QStyle::SP_DirClosedIcon);

    // The open folders from the root down to the current one, then its
    // sub-folders, each indented one step more.
    QStringList chaine;
    QDir dossier(m_repertoire);
    chaine.prepend(dossier.absolutePath());
    while (!dossier.isRoot() && dossier.cdUp())
        chaine.prepend(dossier.absolutePath());
    int niveau = 0;
    QListWidgetItem* courant = nullptr;
    for (const QString& chemin : chaine) {
        const QString nom = QDir(chemin).isRoot() ? QDir::toNativeSeparators(chemin) : QDir(chemin).dirName();
        auto* element = new QListWidgetItem(ouvert, QString(niveau * 2, QLatin1Char(' ')) + nom, m_repertoires);
        element->setData(k_roleChemin, chemin);
        courant = element;
        ++niveau;
    }
    const QFileInfoList sousDossiers = QDir(m_repertoire).entryInfoList(
        QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& info : sousDossiers) {
        auto* element = new QListWidgetItem(ferme, QString(niveau * 2, QLatin1Char(' ')) + info.fileName(),
                                            m_repertoires);
        element->setData(k_roleChemin, info.absoluteFilePath());
    }
    m_repertoires->setCurrentItem(courant);
}

void Texture::RemplitFichiers()
{
    m_fichiers->clear();
    const QFileInfoList fichiers = QDir(m_repertoire).entryInfoList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& info : fichiers) {
        if (CorrespondMotifTexture(info.fileName(), m_cible))
            m_fichiers->addItem(info.fileName());
    }
}

void Texture::NomInactif()
{
    m_fichierClique.clear();
    m_nom->DefinitTexte(ExtensionsTexture(m_cible));
    m_nom->DefinitCouleurFond(CouleurWindows(0xC0C0C0));
    m_nom->DefinitCouleurTexte(CouleurWindows(0x808080));
    m_apercu->DefinitImageFond(QPixmap());
    m_ouvrir->setEnabled(false);
}

void Texture::ClicFichier(QListWidgetItem* element)
{
    if (!element)
        return;
    m_fichierClique = element->text();
    m_nom->DefinitTexte(m_fichierClique);
    m_nom->DefinitCouleurFond(Qt::white);
    m_nom->DefinitCouleurTexte(Qt::black);
    m_ouvrir->setEnabled(true);
    m_apercu->DefinitImageFond(ThemeJeu::LitImage(CheminTextureChoisie(m_repertoire, m_fichierClique)));
}

void Texture::Valide()
{
    if (m_fichierClique.isEmpty())
        return;
    m_choisie = CheminTextureChoisie(m_repertoire, m_fichierClique);
    accept();
}

void Texture::paintEvent(QPaintEvent* evenement)
{
    QDialog::paintEvent(evenement);
    QPainter peintre(this);
    DessineBandeGravee(peintre, width(), {3360, 3420, 3480});
}

std::optional<QString> ChoisitTexture(CibleTexture cible, const QString& repertoire, const QString& langage,
                                      QWidget* parent)
{
    Texture fenetre(cible, repertoire, langage, parent);
    fenetre.exec();
    if (fenetre.TextureChoisie().isEmpty())
        return std::nullopt;
    return fenetre.TextureChoisie();
}
