// The remote's settings file (on/off, access key, stored layout), shared by
// every instance of the user, the access key and the port rule.
#include "Remote.h"

#include "SettingsLock.h"

#include <sys/random.h>
#include <sys/stat.h>

namespace vrex::remote
{
namespace
{
constexpr int saveDelayMs = 3000;
constexpr int keyLength = 6;
constexpr int firstPort = 47100;
constexpr int portsPerProduct = 16;

juce::String settingsName (const juce::String& productName)
{
    return productName.retainCharacters ("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_ ")
               .trim()
               .replaceCharacter (' ', '-')
           + "-phone-remote";
}

// The key lives in this file: the folder and the file are the owner's alone.
void keepPrivate (const juce::File& settingsFile)
{
    const auto folder = settingsFile.getParentDirectory();
    folder.createDirectory();
    ::chmod (folder.getFullPathName().toRawUTF8(), 0700);
    if (settingsFile.existsAsFile())
        ::chmod (settingsFile.getFullPathName().toRawUTF8(), 0600);
}

// Digits from the system's secure random source; bytes of 250 and above
// are dropped so that every digit is equally likely.
bool appendRandomDigits (juce::String& key)
{
    unsigned char bytes[32];
    if (::getrandom (bytes, sizeof bytes, 0) != (ssize_t) sizeof bytes)
        return false;
    for (auto byte : bytes)
        if (byte < 250 && key.length() < keyLength)
            key << (int) (byte % 10);
    return true;
}
} // namespace

juce::String makeKey()
{
    juce::String key;
    for (int round = 0; round < 100 && key.length() < keyLength; ++round)
        appendRandomDigits (key);
    // Without a random source there is no key, and no key passes.
    return key.length() == keyLength ? key : juce::String();
}

juce::PropertiesFile& Remote::settings()
{
    if (settingsFile == nullptr)
    {
        juce::PropertiesFile::Options options;
        options.applicationName = settingsName (name);
        options.folderName = ".config/plovanikt";
        options.filenameSuffix = ".settings";
        options.storageFormat = juce::PropertiesFile::storeAsXML;
        options.millisecondsBeforeSaving = saveDelayMs;
        options.commonToAllUsers = false;
        keepPrivate (options.getDefaultFile());
        settingsFile = std::make_unique<juce::PropertiesFile> (options);
    }
    return *settingsFile;
}

void Remote::changeSettings (const std::function<void (juce::PropertiesFile&)>& change)
{
    auto& file = settings();
    keepPrivate (file.getFile());
    const SettingsLock lock (file.getFile().withFileExtension ("lock"));

    // What other instances saved since this copy was read stays: only the
    // change itself is written over it.
    file.clear();
    file.reload();
    change (file);
    file.save();
    keepPrivate (file.getFile());
}

int Remote::basePort() const
{
    const auto hash = (juce::uint32) name.toUpperCase().hashCode();
    return firstPort + portsPerProduct * (int) (hash % 100);
}
} // namespace vrex::remote
