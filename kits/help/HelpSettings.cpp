/*
 * Makes the options for one per-user XML settings file and keeps a single PropertiesFile made from
 * them, through which the tooltips switch is read and flipped.
 */
#include "HelpSettings.h"

namespace vrex
{

namespace
{
constexpr const char* tooltipsKey = "tooltips";
}

juce::PropertiesFile::Options HelpSettings::options()
{
    juce::PropertiesFile::Options o;
    o.applicationName = "help";
    o.folderName = "plovanikt";
    o.filenameSuffix = ".settings";
    o.osxLibrarySubFolder = "Application Support";
    o.commonToAllUsers = false;
    o.ignoreCaseOfKeyNames = false;
    // Changes are written 3 s later unless saveIfNeeded runs sooner, as toggleTooltips does.
    o.millisecondsBeforeSaving = 3000;
    o.storageFormat = juce::PropertiesFile::storeAsXML;
    return o;
}

juce::PropertiesFile& HelpSettings::file()
{
    // A function-local static is built once, on first call.
    static juce::PropertiesFile shared (options());
    return shared;
}

bool HelpSettings::tooltipsOn()
{
    return file().getBoolValue (tooltipsKey, true);
}

void HelpSettings::toggleTooltips()
{
    auto& f = file();
    f.setValue (tooltipsKey, ! f.getBoolValue (tooltipsKey, true));
    f.saveIfNeeded();
}

} // namespace vrex
