// SPDX-License-Identifier: MIT
// The compositor told apart by the globals it offers, as each of the three offers them to a
// client nested on X11.
#include "common/wayland/compositoroffers.h"
#include "support/testmain.h"

#include <QStringList>
#include <QTest>

// Each data row gives a compositor's globals as one space-separated string, with the two answers
// expected from it. The test splits the string, hands the names one at a time to a fresh
// CompositorOffers and then compares its two flags, so a row checks the outcome of a whole
// announcement and not of a single name.
class TestCompositorOffers : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void fromGlobals_data();
    void fromGlobals();
};

void TestCompositorOffers::fromGlobals_data()
{
    QTest::addColumn<QString>("globals");
    QTest::addColumn<bool>("layerShell");
    QTest::addColumn<bool>("kwin");
    QTest::newRow("kwin 6.3")
        << "wl_compositor wl_seat xdg_wm_base kde_output_device_v2 org_kde_kwin_appmenu_manager "
           "org_kde_kwin_dpms_manager org_kde_kwin_server_decoration_manager org_kde_kwin_shadow_manager "
           "org_kde_plasma_shell org_kde_plasma_virtual_desktop_management xdg_activation_v1 zwlr_layer_shell_v1 "
           "zxdg_decoration_manager_v1"
        << true << true;
    // wlroots' server decoration manager carries KDE's name.
    QTest::newRow("sway 1.10")
        << "wl_compositor wl_seat xdg_wm_base ext_transient_seat_manager_v1 org_kde_kwin_server_decoration_manager "
           "xdg_activation_v1 zwlr_foreign_toplevel_manager_v1 zwlr_layer_shell_v1 zxdg_decoration_manager_v1"
        << true << false;
    QTest::newRow("labwc 0.8")
        << "wl_compositor wl_seat xdg_wm_base ext_workspace_manager_v1 org_kde_kwin_server_decoration_manager "
           "xdg_activation_v1 zcosmic_workspace_manager_v1 zwlr_layer_shell_v1 zxdg_decoration_manager_v1"
        << true << false;
    // These four names also stand in each row above, so none of them may raise either flag.
    QTest::newRow("without the layer shell") << "wl_compositor wl_seat xdg_wm_base xdg_activation_v1" << false << false;
}

void TestCompositorOffers::fromGlobals()
{
    QFETCH(QString, globals);
    QFETCH(bool, layerShell);
    QFETCH(bool, kwin);
    CompositorOffers offers;
    // The flags are read only after the last name. In the KWin row the layer shell comes after the
    // KDE names, so a later global must not undo what an earlier one settled.
    for (const QString& global : globals.split(QLatin1Char(' ')))
        offers.take(global.toStdString());
    QCOMPARE(offers.layerShell, layerShell);
    QCOMPARE(offers.kwin, kwin);
}

PEGRAIL_TEST_MAIN(TestCompositorOffers)
#include "test_compositoroffers.moc"
