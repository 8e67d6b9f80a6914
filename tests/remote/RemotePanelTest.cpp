// The remote's panel on its own: what it says and does for each state of the
// remote, and what is left of it when the remote goes first.
#include "PageHtml.h"
#include "QrDecode.h"
#include "RemoteFixture.h"
#include "RemotePanel.h"

#include <sys/socket.h>
#include <netinet/in.h>
#include <unistd.h>

using namespace remote_test;
using juce_test::pumpUntil;
using vrex::remote::Panel;
using vrex::remote::QrView;

namespace {

// Finds a child by its component ID and casts it. The child must exist and be a TextButton,
// because the result is dereferenced without a check.
juce::TextButton& button (Panel& panel, const char* id)
{
    return *dynamic_cast<juce::TextButton*> (panel.findChildWithID (id));
}

QrView& qr (Panel& panel) { return *dynamic_cast<QrView*> (panel.findChildWithID ("qr")); }

// Paints the whole panel into a transparent ARGB image of the panel's current size.
juce::Image render (Panel& panel)
{
    juce::Image image (juce::Image::ARGB, panel.getWidth(), panel.getHeight(), true);
    juce::Graphics g (image);
    panel.paintEntireComponent (g, false);
    return image;
}

// Clicks a button as a user does and lets its action run.
void click (juce::TextButton& b)
{
    b.triggerClick();
    // The condition never becomes true, so this just runs the message loop for 100 ms and lets
    // asynchronously posted click handling finish.
    pumpUntil ([] { return false; }, 100);
}

// Listening sockets on 127.0.0.1 that keep ports taken while they live.
struct TakenPorts
{
    // Binds each port from first up to first + count on loopback. A port that cannot be bound or
    // listened on is closed and left out, so sockets.size() is the number actually taken.
    explicit TakenPorts (int first, int count)
    {
        for (int port = first; port < first + count; ++port)
        {
            const int s = ::socket (AF_INET, SOCK_STREAM, 0);
            sockaddr_in address {};
            address.sin_family = AF_INET;
            address.sin_port = htons ((uint16_t) port);
            address.sin_addr.s_addr = htonl (INADDR_LOOPBACK);
            if (::bind (s, (sockaddr*) &address, sizeof address) == 0 && ::listen (s, 1) == 0)
                sockets.push_back (s);
            else
                ::close (s);
        }
    }
    ~TakenPorts()
    {
        for (const int s : sockets)
            ::close (s);
    }
    std::vector<int> sockets;
};

using RemotePanel = RemoteFixture;

TEST_F (RemotePanel, OffShowsTheSwitchTheEmptyCodeAndNoPhones)
{
    auto remote = makeRemote();
    Panel panel (*remote, remote->alive, remote->accent);
    // The panel's default size is 330 by 470, and the controls sit 18 px in from the left and
    // right edges.
    EXPECT_EQ (panel.getBounds(), juce::Rectangle<int> (0, 0, 330, 470));
    EXPECT_EQ (button (panel, "power").getBounds(), juce::Rectangle<int> (18, 86, 150, 34));
    EXPECT_EQ (button (panel, "newLink").getBounds(), juce::Rectangle<int> (178, 86, 134, 34));
    EXPECT_EQ (qr (panel).getBounds(), juce::Rectangle<int> (18, 132, 294, 224));

    EXPECT_EQ (button (panel, "power").getButtonText(), "SWITCH ON");
    EXPECT_FALSE (button (panel, "power").getToggleState());
    EXPECT_EQ (button (panel, "newLink").getTooltip(), "Old QR codes stop working");
    // While the remote is off, the code view holds no modules.
    EXPECT_TRUE (qr (panel).getModules().empty());
    EXPECT_EQ (panel.statusText(), "Off");
    EXPECT_EQ (panel.phonesText(), "0 phones connected");
    // The rendered image is saved so the off state can be looked at.
    saveArtefact (render (panel), "remote-panel-off.png");
}

TEST_F (RemotePanel, SwitchingOnShowsTheLinkAsCodeAndTextAndServesThePage)
{
    auto remote = makeRemote();
    Panel panel (*remote, remote->alive, remote->accent);
    click (button (panel, "power"));

    ASSERT_TRUE (remote->isRunning());
    EXPECT_EQ (button (panel, "power").getButtonText(), "ON");
    EXPECT_TRUE (button (panel, "power").getToggleState());
    const auto link = remote->url();
    EXPECT_EQ (qr (panel).getText(), link);
    // Without a network the link is empty, and the status then says so instead of showing an
    // address.
    if (link.isEmpty())
        EXPECT_EQ (panel.statusText(), "No Wi-Fi / network found");
    else
        EXPECT_EQ ("http://" + panel.statusText(), link);
    saveArtefact (render (panel), "remote-panel-on.png");

    const auto page = get (remote->server->getPort(), "/");
    EXPECT_EQ (page.status, 200);
    EXPECT_EQ (page.body, vrex::remote::pageHtml());
    // The served page carries a Content-Security-Policy.
    EXPECT_NE (page.body.find ("Content-Security-Policy"), std::string::npos);

    click (button (panel, "power"));
    EXPECT_FALSE (remote->isRunning());
    EXPECT_EQ (button (panel, "power").getButtonText(), "SWITCH ON");
    EXPECT_EQ (panel.statusText(), "Off");
}

TEST_F (RemotePanel, NewLinkRenewsTheKeyAndTheCode)
{
    auto remote = makeRemote();
    Panel panel (*remote, remote->alive, remote->accent);
    // Pressed while the remote is off, newLink only stores a new key and starts nothing.
    click (button (panel, "newLink"));
    const auto offKey = stored ("key");
    EXPECT_EQ (offKey.length(), 6) << "while off a new key is only stored";
    EXPECT_FALSE (remote->isRunning());
    EXPECT_EQ (panel.statusText(), "Off");

    click (button (panel, "power"));
    const auto before = qr (panel).getText();
    click (button (panel, "newLink"));
    ASSERT_TRUE (remote->isRunning());
    EXPECT_NE (stored ("key"), offKey);
    EXPECT_EQ (qr (panel).getText(), remote->url());
    // before is empty when there was no network link, and then the two links cannot be compared.
    if (before.isNotEmpty())
    {
        EXPECT_NE (qr (panel).getText(), before);
        EXPECT_TRUE (qr (panel).getText().endsWith ("/?k=" + stored ("key")));
    }
}

TEST_F (RemotePanel, NoFreePortSpringsBackAndSaysSo)
{
    // A product name of its own gives ports that no other test's remote uses.
    auto remote = makeRemote ("PANELPORTS");
    const TakenPorts taken (remote->basePort(), 16);
    // The test can only run if all 16 ports are held by this test.
    if (taken.sockets.size() != 16)
        GTEST_SKIP() << "another program holds one of the ports";
    Panel panel (*remote, remote->alive, remote->accent);
    click (button (panel, "power"));
    // The failed start leaves the remote off, and the button springs back to off.
    EXPECT_FALSE (remote->isRunning());
    EXPECT_FALSE (button (panel, "power").getToggleState());
    EXPECT_EQ (button (panel, "power").getButtonText(), "SWITCH ON");
    EXPECT_EQ (panel.statusText(), "No free network port - try again");
}

TEST_F (RemotePanel, PhonesAreCountedByAddress)
{
    auto remote = makeRemote();
    ASSERT_TRUE (remote->setEnabled (true));
    Panel panel (*remote, remote->alive, remote->accent);
    const int port = remote->server->getPort();
    get (port, "/api/state" + keyQuery (*remote), "127.0.0.1");
    // Phones are counted from the panel's own state, with no message pumping needed.
    EXPECT_EQ (panel.phonesText(), "1 phone connected");
    get (port, "/api/state" + keyQuery (*remote), "127.0.0.2");
    get (port, "/api/layout" + keyQuery (*remote), "127.0.0.2");
    EXPECT_EQ (panel.phonesText(), "2 phones connected");
}

TEST_F (RemotePanel, APanelThatOutlivesItsRemotePaintsOnlyItsBackground)
{
    auto remote = makeRemote();
    ASSERT_TRUE (remote->setEnabled (true));
    Panel panel (*remote, remote->alive, remote->accent);
    // The remote is destroyed first. The panel keeps only the alive flag it was handed and uses
    // that flag to notice the loss.
    remote.reset();

    // Clicks and refresh on the orphaned panel must neither reach the freed remote nor draw
    // anything.
    click (button (panel, "power"));
    click (button (panel, "newLink"));
    panel.refresh();
    EXPECT_EQ (panel.statusText(), "");
    const auto image = render (panel);
    // The three sampled points cover the top area, the middle of the code area and the bottom, and
    // all must show the background colour.
    for (const auto& p : { juce::Point<int> (30, 30), juce::Point<int> (165, 244), juce::Point<int> (40, 400) })
        EXPECT_EQ (image.getPixelAt (p.x, p.y), juce::Colour (0xff0e1012)) << p.toString();
}

TEST_F (RemotePanel, APanelNarrowerThanItsMarginsKeepsEmptyAreas)
{
    auto remote = makeRemote();
    Panel panel (*remote, remote->alive, remote->accent);
    // At 20 px wide, the 18 px margins on each side leave no room, so every control's width is
    // clamped to 0 instead of going negative.
    panel.setSize (20, 60);
    EXPECT_EQ (button (panel, "power").getWidth(), 0);
    EXPECT_EQ (button (panel, "newLink").getWidth(), 0);
    EXPECT_EQ (qr (panel).getWidth(), 0);
    // Painting with zero-width areas must still complete.
    render (panel);
}

} // namespace
