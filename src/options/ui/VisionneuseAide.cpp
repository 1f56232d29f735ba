// SPDX-License-Identifier: GPL-3.0-or-later
#include "options/ui/VisionneuseAide.h"

#include "options/ContenuAide.h"
#include "options/ui/ImageBornee.h"
#include "storage/LectureBornee.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QKeyEvent>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QUrl>
#include <QVBoxLayout>

#include <optional>

namespace {
QPointer<VisionneuseAide>& InstanceCourante()
{
    static QPointer<VisionneuseAide> instance;
    return instance;
}

// A picture of the help: decoded only when its header states a size the
// viewer can hold, within what is left of the page's pixels, `restants`.
QVariant ImageAide(QFile& fichier, qint64* restants)
{
    QImageReader lecteur(&fichier);
    const QImage image = DecodeImageBornee(lecteur, *restants);
    if (image.isNull())
        return QVariant();
    *restants -= qint64(image.width()) * image.height();
    return QVariant(image);
}
}

// The browser of the viewer: what a page names (a picture, a style sheet) is
// loaded only from the help file's folder, within limits (ContenuAide.h).
class NavigateurAide : public QTextBrowser
{
public:
    using QTextBrowser::QTextBrowser;

    QString dossier;
    // What the pictures of the page shown may still take.
    qint64 pixelsRestants = k_pixelsPageAideMaxi;

    // A refused resource is answered with an empty one (a picture of one
    // transparent pixel), never with nothing: given nothing, the text layout
    // would read the file by its name itself, whatever and wherever it is.
    QVariant loadResource(int type, const QUrl& adresse) override
    {
        QVariant ressource;
        const QString chemin = RessourceAideAutorisee(dossier, adresse);
        QFile fichier;
        if (!chemin.isEmpty() && OuvreFichierOrdinaire(chemin, fichier) == OuvertureFichier::Ouvert) {
            if (type == QTextDocument::ImageResource) {
                ressource = ImageAide(fichier, &pixelsRestants);
            } else {
                QByteArray contenu;
                if (LitAuPlus(fichier, k_tailleMaxiRessourceAide, &contenu))
                    ressource = type == QTextDocument::StyleSheetResource ? QVariant(QString::fromUtf8(contenu))
                                                                          : QVariant(contenu);
            }
        }
        if (ressource.isValid())
            return ressource;
        if (type == QTextDocument::ImageResource) {
            QImage vide(1, 1, QImage::Format_ARGB32);
            vide.fill(Qt::transparent);
            return vide;
        }
        if (type == QTextDocument::StyleSheetResource)
            return QString();
        return QByteArray();
    }
};

VisionneuseAide* VisionneuseAide::Instance()
{
    QPointer<VisionneuseAide>& instance = InstanceCourante();
    if (!instance)
        instance = new VisionneuseAide();
    return instance;
}

VisionneuseAide* VisionneuseAide::InstanceExistante()
{
    return InstanceCourante();
}

VisionneuseAide::VisionneuseAide()
    : QWidget(nullptr, Qt::Window)
    , m_navigateur(new NavigateurAide(this))
{
    setObjectName(QStringLiteral("VisionneuseAide"));
    // The game ends when its own window closes, help open or not.
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(QStringLiteral("Zirvo 2001"));
    m_navigateur->setObjectName(QStringLiteral("NavigateurAide"));
    m_navigateur->setOpenLinks(false);
    m_navigateur->setOpenExternalLinks(false);
    connect(m_navigateur, &QTextBrowser::anchorClicked, this, &VisionneuseAide::SuitLien);
    auto* disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->addWidget(m_navigateur);
    resize(660, 560);
}

// A document that reads no resource: the page is built here only to be
// measured, before the viewer shows it.
class DocumentMesure : public QTextDocument
{
protected:
    QVariant loadResource(int, const QUrl&) override { return QVariant(); }
};

// The page as Qt builds it, measured against the same bounds as the text it
// was read from (ContenuAide.h): whatever the text seemed to hold, the viewer
// lays out only a page of that make.
static bool DocumentAcceptable(const QString& html)
{
    DocumentMesure document;
    document.setHtml(html);
    if (document.blockCount() > k_elementsAideMaxi)
        return false;
    int images = 0;
    for (QTextBlock bloc = document.begin(); bloc.isValid(); bloc = bloc.next()) {
        if (bloc.length() > k_paragrapheAideMaxi)
            return false;
        for (auto it = bloc.begin(); !it.atEnd(); ++it) {
            if (it.fragment().charFormat().isImageFormat() && ++images > k_imagesAideMaxi)
                return false;
        }
    }
    // Frames within frames (a table is one), walked without recursion.
    struct Niveau
    {
        QTextFrame* cadre;
        int cadres;
        int tables;
    };
    QList<Niveau> aVoir{{document.rootFrame(), 0, 0}};
    while (!aVoir.isEmpty()) {
        const Niveau n = aVoir.takeLast();
        if (n.cadres > k_blocsImbriquesMaxi || n.tables > k_tablesImbriqueesMaxi)
            return false;
        for (QTextFrame* enfant : n.cadre->childFrames())
            aVoir.append({enfant, n.cadres + 1, n.tables + (qobject_cast<QTextTable*>(enfant) ? 1 : 0)});
    }
    return true;
}

// The content of a help file, or nothing when it is not one: missing, not a
// plain file, empty, unreadable, too big, or more than the viewer may lay
// out.
static std::optional<QByteArray> LitFichierAide(const QString& chemin)
{
    QByteArray contenu;
    if (LitFichierBorne(chemin, VisionneuseAide::k_tailleMaxi, &contenu) != LectureFichier::Lu || contenu.isEmpty())
        return std::nullopt;
    // Beyond what a help of ours holds: Qt could not read or lay it out in
    // reasonable time. Read from the text first (Qt's own reading of a page
    // of 50,000 nested elements takes seconds), then on what Qt built.
    if (!ImbricationAcceptable(MesureImbrication(contenu)) || !DocumentAcceptable(QString::fromUtf8(contenu)))
        return std::nullopt;
    return contenu;
}

bool VisionneuseAide::Ouvre(const QString& chemin, const QString& ancre, QWidget* appelant)
{
    const std::optional<QByteArray> lu = LitFichierAide(chemin);
    if (!lu)
        return false;
    const QByteArray& contenu = *lu;

    // Read afresh each time: the language, hence the file, may have changed.
    auto* navigateur = static_cast<NavigateurAide*>(m_navigateur);
    navigateur->dossier = QFileInfo(chemin).absolutePath();
    navigateur->pixelsRestants = k_pixelsPageAideMaxi;
    m_navigateur->setHtml(QString::fromUtf8(contenu));
    m_fichier = chemin;
    m_ancre = ancre;
    const QString titre = m_navigateur->documentTitle();
    setWindowTitle(titre.isEmpty() ? QStringLiteral("Zirvo 2001") : titre);

    if (!isVisible()) {
        // Beside the window that asked, on its screen.
        QWidget* reference = appelant ? appelant->window() : nullptr;
        if (reference) {
            const QRect cadre = reference->frameGeometry();
            move(cadre.center() - QPoint(width() / 2, height() / 2));
        }
    }
    show();
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
    if (ancre.isEmpty())
        m_navigateur->moveCursor(QTextCursor::Start);
    else
        m_navigateur->scrollToAnchor(ancre);
    return true;
}

void VisionneuseAide::SuitLien(const QUrl& lien)
{
    // Only the anchors of the file itself.
    if (lien.scheme().isEmpty() && lien.path().isEmpty() && lien.hasFragment()) {
        m_ancre = lien.fragment();
        m_navigateur->scrollToAnchor(m_ancre);
    }
}

void VisionneuseAide::keyPressEvent(QKeyEvent* evenement)
{
    if (evenement->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(evenement);
}

bool AfficheAide(QWidget* appelant, const QString& chemin, const QString& ancre)
{
    // No window is made for a file that cannot be shown.
    if (!LitFichierAide(chemin))
        return false;
    return VisionneuseAide::Instance()->Ouvre(chemin, ancre, appelant);
}

void FermeAide()
{
    QPointer<VisionneuseAide>& instance = InstanceCourante();
    delete instance.data();
    instance = nullptr;
}
