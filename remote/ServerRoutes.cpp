// A worker's part: one complete request, parsed, checked and answered. Reads
// are answered from the cached documents; writes are posted to the message
// thread and answered at once.
#include "Server.h"

#include "Connection.h"
#include "HttpRequest.h"

#include <cmath>
#include <optional>

namespace vrex::remote {

struct Server::Answer
{
    int status;
    const char* contentType;
    std::string body;
};

namespace {

constexpr int kWriteMs = 2000;           // for the whole answer
constexpr int kMaxIdChars = 64;

using Answer = Server::Answer;

Answer notFound() { return { 404, "text/plain", "Not found" }; }
Answer accepted() { return { 200, "application/json", "{\"ok\":true}" }; }
Answer refused() { return { 404, "application/json", "{\"ok\":false}" }; }

juce::String text (const std::string& utf8) { return juce::String::fromUTF8 (utf8.data(), (int) utf8.size()); }

std::string queryValue (const std::map<std::string, std::string>& query, const char* name)
{
    const auto found = query.find (name);
    return found == query.end() ? std::string() : found->second;
}

// A query value that names something (an action, a control) exactly: none
// when it holds a NUL, which would end the text early and name another one.
std::optional<juce::String> nameValue (const std::map<std::string, std::string>& query, const char* name)
{
    const auto value = queryValue (query, name);
    return value.find ('\0') == std::string::npos ? std::optional<juce::String> (text (value)) : std::nullopt;
}

bool isAllowedAction (const juce::String& action)
{
    static const juce::StringArray actions { "set", "act", "preset", "default", "reset" };
    return actions.contains (action);
}

bool changesState (const std::string& path)
{
    return path == "/api/set" || path == "/api/cmd" || path == "/api/save";
}

// A foreign page in the phone's browser can send requests here but must not
// change anything: a request that names its origin must name this one. Tools
// such as curl send none.
bool isForeign (const HttpRequest& request)
{
    return request.origin && ! isSameOrigin (*request.origin, request.host.value_or (std::string()));
}

const char* reasonOf (int status)
{
    switch (status)
    {
        case 200: return "OK";
        case 403: return "Forbidden";
        case 429: return "Too Many Requests";
        default:  return "Not Found";
    }
}

} // namespace

void Server::answer (Connection& connection)
{
    respond (connection, route (HttpRequest::parse (connection.received()), connection.peer()));
}

Server::Answer Server::route (const HttpRequest& request, const juce::String& peer)
{
    const bool isPost = request.method == "POST";
    if (! request.valid || ! (request.method == "GET" || (isPost && request.path == "/api/save")))
        return notFound();
    // Browsers send Host always; a request without one comes from a tool.
    if (request.host && ! isAddressHost (*request.host))
        return { 403, "text/plain", "Wrong host" };
    if (isPost && ! (request.headComplete && request.bodyComplete()))
        return notFound();

    const auto& path = request.path;
    if (path == "/" || path == "/index.html")
    {
        const juce::ScopedLock sl (lock);
        return { 200, "text/html; charset=utf-8", page };
    }
    if (path.rfind ("/api/", 0) != 0)
        return notFound();
    if (changesState (path) && isForeign (request))
        return { 403, "text/plain", "Wrong origin" };

    if (const int refusal = checkKey (request.query, peer))
        return refusal == 429 ? Answer { 429, "text/plain", "Slow down" } : Answer { 403, "text/plain", "Wrong key" };
    return routeApi (request);
}

Server::Answer Server::routeApi (const HttpRequest& request)
{
    const auto& path = request.path;
    if (path == "/api/layout" || path == "/api/state" || path == "/api/catalog")
    {
        const juce::ScopedLock sl (lock);
        const auto& document = path == "/api/layout" ? layout : path == "/api/state" ? state : catalog;
        return { 200, "application/json", document.toStdString() };
    }
    if (path == "/api/save")
    {
        if (request.method != "POST")
            return notFound();
        post ("save", {}, 0.0, text (request.body));
        return accepted();
    }
    if (path == "/api/set" || path == "/api/cmd")
    {
        const auto action = path == "/api/set" ? std::optional<juce::String> ("set") : nameValue (request.query, "a");
        const auto id = nameValue (request.query, "id");
        const double value = numberValue (queryValue (request.query, "v"));
        // A value that is no finite number could never be a parameter value.
        if (! action || ! isAllowedAction (*action) || ! id || ! std::isfinite (value))
            return refused();

        post (*action, id->substring (0, kMaxIdChars), value, {});
        return accepted();
    }
    return notFound();
}

void Server::respond (Connection& connection, const Answer& answer) const
{
    const auto head = "HTTP/1.1 " + std::to_string (answer.status) + " " + reasonOf (answer.status) + "\r\n"
                    + "Content-Type: " + answer.contentType + "\r\n"
                    + "Content-Length: " + std::to_string (answer.body.size()) + "\r\n"
                    + "Cache-Control: no-store\r\n"
                    + "X-Content-Type-Options: nosniff\r\n"
                    + "Connection: close\r\n\r\n";

    const auto deadline = juce::Time::getMillisecondCounter() + kWriteMs;
    if (connection.sendAll (head, deadline, running) && ! answer.body.empty())
        connection.sendAll (answer.body, deadline, running);
}

} // namespace vrex::remote
