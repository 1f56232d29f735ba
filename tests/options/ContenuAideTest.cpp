// SPDX-License-Identifier: GPL-3.0-or-later
// Help files replaced by hostile ones: a picture that never ends (/dev/zero),
// pictures from outside the game's folder, markup nested far deeper than the
// game's help. The viewer loads only what lies in the help's own folder, and
// refuses a page it could not lay out; the game's own help still shows whole.
#include "options/ui/OuvreAide.h"
#include "platform/BoitesMessagesSimulees.h"
#include "options/ContenuAide.h"
#include "options/ui/VisionneuseAide.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <gtest/gtest.h>

namespace {

// WriteOnly empties an existing file, so the same name can be rewritten from case to case. The
// file is closed on return, which puts the contents on disk before the viewer opens it. The
// function returns void because ASSERT_TRUE requires it.
void Ecrit(const QString& chemin, const QByteArray& contenu)
{
    QFile fichier(chemin);
    ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
    fichier.write(contenu);
}

// Repeats the opening markup, puts one word at the bottom, then repeats the closing markup. An
// empty ferme gives elements that are never closed.
QByteArray Imbrique(const QByteArray& ouvre, const QByteArray& ferme, int niveaux)
{
    QByteArray html = "<html><body>";
    for (int i = 0; i < niveaux; ++i)
        html += ouvre;
    html += "fond";
    for (int i = 0; i < niveaux; ++i)
        html += ferme;
    return html + "</body></html>";
}

QByteArray LitDonnees(const char* nom)
{
    QFile f(QStringLiteral(ZIRVO_SOURCE_DIR "/data/") + QLatin1String(nom));
    // An unreadable file gives an empty array, which the caller must check before measuring it.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST(ContenuAide, PicturesComeOnlyFromTheHelpFolder)
{
    // Two separate folders: one plays the help's folder, the other a place the help must not
    // reach.
    QTemporaryDir ailleurs;
    QTemporaryDir dossier;
    // The size of 6 by 6 tells a picture really loaded from the one-pixel picture given for a
    // refused address.
    QImage rouge(6, 6, QImage::Format_RGB32);
    rouge.fill(Qt::red);
    ASSERT_TRUE(rouge.save(dossier.filePath("dedans.png")));
    ASSERT_TRUE(rouge.save(ailleurs.filePath("dehors.png")));
    // The link has its name inside the help folder and its target outside. It must be refused, so
    // the decision has to rest on the resolved path.
    ASSERT_TRUE(QFile::link(ailleurs.filePath("dehors.png"), dossier.filePath("lien.png")));

    const QString aide = dossier.filePath("zirvo2Kf");
    // The ways out of the folder are mixed with one valid picture, which must still be loaded.
    // Reading /dev/zero would never come to an end.
    Ecrit(aide, "<html><body><img src=\"/dev/zero\"><img src=\"dedans.png\">"
                "<img src=\"" + QFile::encodeName(ailleurs.filePath("dehors.png")) + "\">"
                "<img src=\"../" + QFile::encodeName(QFileInfo(ailleurs.path()).fileName()) + "/dehors.png\">"
                "<img src=\"lien.png\"><img src=\"http://exemple.org/x.png\"></body></html>");
    ASSERT_TRUE(AfficheAide(nullptr, aide, QString()));
    QTextDocument* document = VisionneuseAide::Instance()->Navigateur()->document();
    // Asks the document for the picture under the address written in the page, as the layout does.
    const auto image = [&](const QString& adresse) {
        return document->resource(QTextDocument::ImageResource, QUrl(adresse));
    };
    EXPECT_EQ(image("dedans.png").value<QImage>().size(), QSize(6, 6));
    for (const QString& refusee : {QStringLiteral("/dev/zero"), ailleurs.filePath("dehors.png"),
                                   QStringLiteral("lien.png"), QStringLiteral("http://exemple.org/x.png")})
        EXPECT_EQ(image(refusee).value<QImage>().size(), QSize(1, 1)) << refusee.toStdString();
    // The checks on their own.
    EXPECT_EQ(RessourceAideAutorisee(dossier.path(), QUrl("dedans.png")),
              QFileInfo(dossier.filePath("dedans.png")).canonicalFilePath());
    EXPECT_TRUE(RessourceAideAutorisee(dossier.path(), QUrl("file:///dev/zero")).isEmpty());
    // The same outside picture is tried as a bare path and then as a file address, since a page
    // can use either form.
    EXPECT_EQ(RessourceAideAutorisee(dossier.path(), QUrl(ailleurs.filePath("dehors.png"))), QString());
    EXPECT_EQ(RessourceAideAutorisee(dossier.path(), QUrl::fromLocalFile(ailleurs.filePath("dehors.png"))), QString());
    EXPECT_TRUE(RessourceAideAutorisee(dossier.path(), QUrl("../x/dehors.png")).isEmpty());
    // The viewer is reached through a shared instance, so it is closed before another test opens a
    // page.
    FermeAide();
}

// Pictures of one page take four of the largest the game decodes at most:
// 200 pictures of 2048 x 2048 pixels would take gigabytes and seconds.
TEST(ContenuAide, ThePicturesOfAPageAreBoundedTogether)
{
    QTemporaryDir dossier;
    QImage grande(2048, 2048, QImage::Format_RGB32);
    grande.fill(Qt::blue);
    QByteArray page = "<html><body>";
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(grande.save(dossier.filePath(QStringLiteral("grande%1.png").arg(i))));
        page += "<img src=\"grande" + QByteArray::number(i) + ".png\">";
    }
    Ecrit(dossier.filePath("zirvo2Kf"), page + "</body></html>");
    for (int fois = 0; fois < 2; ++fois) {
        // Each opening of the viewer has the whole bound again.
        ASSERT_TRUE(AfficheAide(nullptr, dossier.filePath("zirvo2Kf"), QString()));
        QTextDocument* document = VisionneuseAide::Instance()->Navigateur()->document();
        for (int i = 0; i < 5; ++i) {
            const QImage image =
                document->resource(QTextDocument::ImageResource, QUrl(QStringLiteral("grande%1.png").arg(i))).value<QImage>();
            EXPECT_EQ(image.size(), i < 4 ? QSize(2048, 2048) : QSize(1, 1)) << i << " at opening " << fois;
        }
    }
    FermeAide();
}

namespace {

QByteArray Repete(const QByteArray& motif, int fois)
{
    QByteArray r;
    r.reserve(motif.size() * fois);
    for (int i = 0; i < fois; ++i)
        r += motif;
    return r;
}

QByteArray Page(const QByteArray& corps)
{
    return "<html><body>" + corps + "</body></html>";
}

} // namespace

// A page beyond what the viewer may build or lay out is refused with the
// help-file message, and the game goes on. Each bound is met by a page right
// at it (shown) and one past it (refused); the hostile pages froze or
// crashed the game.
TEST(ContenuAide, APageBeyondTheViewersBoundsIsRefused)
{
    QTemporaryDir dossier;
    BoitesMessagesSimulees boites;
    const struct
    {
        const char* nom;
        QByteArray html;
        bool montre;
    } cas[] = {
        {"tables 4 deep", Imbrique("<table><tr><td>", "</td></tr></table>", 4), true},
        {"tables 5 deep", Imbrique("<table><tr><td>", "</td></tr></table>", 5), false},
        {"tables 3000 deep", Imbrique("<table><tr><td>", "</td></tr></table>", 3000), false},
        {"tables never closed", Imbrique("<TABLE><tr><td>", "", 40), false},
        // The closing tag inside a quoted value closes nothing: 30 tables
        // froze the layout, 4000 crashed it.
        {"30 tables, each with a \"</table>\" in an attribute",
         Imbrique("<table title=\"</table></table>\"><tr><td>", "</td></tr></table>", 30), false},
        {"4000 tables, each with a '</table>' in an attribute",
         Imbrique("<table summary='</table>'><tr><td>", "</td></tr></table>", 4000), false},
        {"lists 24 deep", Imbrique("<ul><li>", "</li></ul>", 24), true},
        {"lists 25 deep", Imbrique("<ul><li>", "</li></ul>", 25), false},
        {"divisions in a comment", "<!--" + Imbrique("<div>", "", 100) + "-->", true},
        // Any element: 50,000 nested ones held Qt's reading for 12 s.
        {"spans 60 deep", Imbrique("<span>", "</span>", 60), true},
        {"spans 70 deep", Imbrique("<span>", "</span>", 70), false},
        {"50,000 nested spans", Imbrique("<span>", "</span>", 50000), false},
        {"50,000 nested bold", Imbrique("<b>", "</b>", 50000), false},
        {"list items and paragraphs never closed", Page("<ul>" + Repete("<li><p>item", 300) + "</ul>"), true},
        // Pictures: 100,000 held Qt's reading for minutes.
        {"200 pictures", Page(Repete("<img src=\"x.png\">", 200)), true},
        {"201 pictures", Page(Repete("<img src=\"x.png\">", 201)), false},
        {"100,000 pictures", Page(Repete("<img src=\"x.png\">", 100000)), false},
        // One paragraph: its line ends in the file break nothing; 4 MB of it
        // froze the layout.
        {"a paragraph of 60 KB on many lines", Page("<p>" + Repete("un mot\n", 60 * 1024 / 7) + "</p>"), true},
        {"a paragraph of 70 KB on many lines", Page("<p>" + Repete("un mot\n", 70 * 1024 / 7) + "</p>"), false},
        {"a line of 3.9 MB", Page(Repete("mot ", 1000000 - 100)), false},
        {"200 KB in paragraphs of a kilobyte", Page(Repete("<p>" + Repete("mot ", 250), 200)), true},
        {"a paragraph of 72 KB in lines of 60", Page(Repete(Repete("x", 60) + "<br>", 1200)), false},
        {"200 KB of preformatted lines", Page("<pre>" + Repete(Repete("x", 79) + "\n", 2500) + "</pre>"), true},
        {"10,000 paragraphs", Page(Repete("<p>a</p>", 10000)), true},
        {"30,000 paragraphs", Page(Repete("<p>a</p>", 30000)), false},
        // What a style sheet or a script holds is no markup.
        {"a style sheet full of tags",
         "<html><head><style>" + Repete("p > b { }\n/* <table><table> */\n", 2000) + "</style></head><body>x</body></html>",
         true},
    };
    for (const auto& c : cas) {
        const QString chemin = dossier.filePath("zirvo2Ku");
        Ecrit(chemin, c.html);
        boites.messages.clear();
        OuvreAide(nullptr, dossier.path(), 1);
        EXPECT_EQ(boites.messages.isEmpty(), c.montre) << c.nom;
        if (!c.montre && !boites.messages.isEmpty())
            EXPECT_EQ(boites.messages[0].texte, QStringLiteral("Cannot find HELP file !\nPlease re-initialize the game."));
        FermeAide();
    }
}

TEST(ContenuAide, TheGamesOwnHelpIsWellWithinTheLimits)
{
    for (const char* nom : {"zirvo2Kf", "zirvo2Ku"}) {
        const QByteArray html = LitDonnees(nom);
        ASSERT_FALSE(html.isEmpty()) << nom;
        const ImbricationHtml i = MesureImbrication(html);
        EXPECT_FALSE(i.coupe) << nom;
        EXPECT_EQ(i.tables, 1) << nom;
        EXPECT_EQ(i.blocs, 1) << nom;
        // A tenth of each bound at most.
        EXPECT_LE(i.profondeur, k_elementsImbriquesMaxi / 4) << nom;
        EXPECT_LE(i.elements, k_elementsAideMaxi / 10) << nom;
        EXPECT_LE(i.images, k_imagesAideMaxi / 10) << nom;
        EXPECT_LE(i.paragraphe, k_paragrapheAideMaxi / 10) << nom;
        EXPECT_TRUE(ImbricationAcceptable(i)) << nom;
    }
}

// The reading of the text before Qt's: what opens, what closes, what is text.
TEST(ContenuAide, TheTextIsReadAsAnHtmlReaderReadsIt)
{
    const struct
    {
        const char* nom;
        QByteArray html;
        int profondeur, tables, images;
        qsizetype paragraphe;
    } cas[] = {
        {"a closing tag in a quoted value", "<table title=\"</table>\"><tr><td><table alt='</table>'><tr><td>x", 6, 2, 0, 1},
        {"a '>' in a quoted value is no text", "<img alt='>>>' src=\"a>b.png\">", 0, 0, 1, 0},
        {"markup in a style sheet", "<style>p > b { } /* <table> */</style><b>xy</b>", 1, 0, 0, 2},
        {"markup in a comment", "<!-- <table><img> -->z", 0, 0, 0, 1},
        {"items and paragraphs closed by the next", "<ul><li>a<li>b<li><p>c<p>d</ul><p>e", 3, 0, 0, 1},
        {"misnested: an end tag closes what opened inside", "<b><i>x</b></i><u>y</u>", 2, 0, 0, 2},
        {"an end tag of nothing open", "</table></div>abc", 0, 0, 0, 3},
        {"elements closed on the spot", "<span/><br/><img/>", 0, 0, 1, 0},
        {"a '<' in text", "a < b <= c", 0, 0, 0, 10},
        {"upper case", "<TABLE><TR><TD>x</TD></TR></TABLE>", 3, 1, 0, 1},
    };
    for (const auto& c : cas) {
        const ImbricationHtml i = MesureImbrication(c.html);
        EXPECT_EQ(i.profondeur, c.profondeur) << c.nom;
        EXPECT_EQ(i.tables, c.tables) << c.nom;
        EXPECT_EQ(i.images, c.images) << c.nom;
        EXPECT_EQ(i.paragraphe, c.paragraphe) << c.nom;
    }
    // Past a bound the reading stops at once.
    const QByteArray profond = Imbrique("<b>", "</b>", 1000000);
    const ImbricationHtml i = MesureImbrication(profond);
    EXPECT_TRUE(i.coupe);
    EXPECT_EQ(i.profondeur, k_elementsImbriquesMaxi + 1);
}
