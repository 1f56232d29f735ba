// SPDX-License-Identifier: GPL-3.0-or-later
// The system's clock never waits: a call comes later, from the event loop,
// once; a call still to come when the clock goes never comes. And the
// scripted clock of the tests makes its calls in the order of their times.
#include "game/Horloge.h"

#include "HorlogeScriptee.h"

#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(Horloge, SystemClockCallsBackLaterAndOnce)
{
    HorlogeSysteme horloge;
    const qint64 debut = horloge.Millisecondes();
    int appels = 0;
    horloge.Programme(0, [&] { ++appels; });
    horloge.Programme(-5, [&] { ++appels; }); // a time gone by: as soon as it can
    EXPECT_EQ(appels, 0) << "called before returning";
    EXPECT_TRUE(QTest::qWaitFor([&] { return appels == 2; }, 5000));
    QTest::qWait(20);
    EXPECT_EQ(appels, 2) << "called twice";
    EXPECT_GE(horloge.Millisecondes(), debut);
}

TEST(Horloge, CallsDieWithTheSystemClock)
{
    int appels = 0;
    {
        auto horloge = std::make_unique<HorlogeSysteme>();
        horloge->Programme(0, [&] { ++appels; });
    }
    QTest::qWait(20);
    EXPECT_EQ(appels, 0);
}

TEST(Horloge, ScriptedClockCallsInTheOrderOfTheirTimes)
{
    HorlogeScriptee horloge;
    QStringList appels;
    horloge.Programme(30, [&] { appels << QStringLiteral("30 @%1").arg(horloge.Millisecondes()); });
    horloge.Programme(10, [&] {
        appels << QStringLiteral("10 @%1").arg(horloge.Millisecondes());
        // Asked during a call: comes in the same move when it falls due.
        horloge.Programme(5, [&] { appels << QStringLiteral("15 @%1").arg(horloge.Millisecondes()); });
    });
    horloge.Programme(10, [&] { appels << QStringLiteral("10b @%1").arg(horloge.Millisecondes()); });
    horloge.Avance(9);
    EXPECT_TRUE(appels.isEmpty());
    horloge.Avance(11);
    EXPECT_EQ(appels, (QStringList{"10 @10", "10b @10", "15 @15"}));
    EXPECT_EQ(horloge.Millisecondes(), 20);
    horloge.Draine();
    EXPECT_EQ(appels.last(), QStringLiteral("30 @30"));
    EXPECT_EQ(horloge.Prevus(), 0);
}

} // namespace
