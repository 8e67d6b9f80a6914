// Drops files onto another program's window the way a file manager does,
// through the X drag-and-drop protocol. It shows a small window at the
// screen's top left; a press on it starts dragging the files named on the
// command line, the pointer's moves carry them across the screen, and the
// release drops them on the window beneath. It quits once the drop is over,
// or after a minute when nobody drags.
// Usage: drop_files FILE...
#include <juce_gui_basics/juce_gui_basics.h>

namespace
{
class DragSource : public juce::Component, private juce::Timer
{
public:
    explicit DragSource (juce::StringArray paths) : files (std::move (paths))
    {
        setName ("drop source");
        setBounds (0, 0, 120, 120);
        addToDesktop (juce::ComponentPeer::windowIsTemporary);
        setVisible (true);
        startTimer (60000);
    }

    void paint (juce::Graphics& g) override { g.fillAll (juce::Colours::orange); }

    void mouseDown (const juce::MouseEvent&) override
    {
        if (! juce::DragAndDropContainer::performExternalDragDropOfFiles (files, false, this, [] { quit(); }))
            quit();
    }

private:
    static void quit() { juce::MessageManager::getInstance()->stopDispatchLoop(); }
    void timerCallback() override { quit(); }

    juce::StringArray files;
};
} // namespace

int main (int argc, char** argv)
{
    juce::StringArray files;
    for (int i = 1; i < argc; ++i)
        files.add (juce::File::getCurrentWorkingDirectory().getChildFile (argv[i]).getFullPathName());

    const juce::ScopedJuceInitialiser_GUI gui;
    {
        DragSource source (files);
        juce::MessageManager::getInstance()->runDispatchLoop();
    }
    return 0;
}
