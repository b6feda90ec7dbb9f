/*
 * Runs HTTP requests with libcurl on one background thread and hands each answer back through a
 * future. Start() builds a Transfer on the caller's thread and queues it under a lock. The loop's
 * thread adds it to the multi handle, drives all the running transfers together and fulfils a
 * promise when curl reports the end. A Transfer stays behind a pointer throughout, because curl
 * holds addresses inside it.
 */
#include "engine/net/TransferThread.h"

#include <curl/curl.h>

#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace Engine {
namespace {

constexpr const char* AllowedProtocols = "http,https";
constexpr int FirstErrorStatus = 400;
// 32 MiB, counted as the body arrives in Receive(), so after curl has unpacked it.
constexpr std::size_t MaxAnswerBytes = 32 << 20;
constexpr int IdlePollMilliseconds = 1000;  // an upper bound: traffic, a time-out or a new request ends the wait

// Makes a C release function the deleter of a unique_ptr, with nothing to store.
template <auto Release>
struct Releaser {
    void operator()(auto* handle) const { Release(handle); }
};

template <class T, auto Release>
using Owned = std::unique_ptr<T, Releaser<Release>>;

// Lets curl split the URL, so that the host judged is the one curl sees. A name such as
// 127.example has letters and does not count as numeric.
bool IsLoopback(const std::string& url) {
    const Owned<CURLU, curl_url_cleanup> parsed(curl_url());
    char* text = nullptr;
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), CURLU_GUESS_SCHEME) != CURLUE_OK ||
        curl_url_get(parsed.get(), CURLUPART_HOST, &text, 0) != CURLUE_OK) {
        return false;
    }
    // curl allocated the text, so curl_free has to release it.
    const Owned<char, curl_free> owner(text);
    const std::string_view host(text);
    const bool isNumeric = host.find_first_not_of("0123456789.") == std::string_view::npos;
    return host == "localhost" || host == "[::1]" || (isNumeric && host.starts_with("127."));
}

/// One request, its curl handle, and the buffers that the handle points into.
class Transfer {
public:
    // The request moves into its member first, since some options point into it. Strings such as
    // the URL are copied by curl, so a local will do for them.
    explicit Transfer(WebRequest webRequest) : request(std::move(webRequest)) {
        const std::string url = EscapeUnprintable(request.url);
        Set(CURLOPT_URL, url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, AllowedProtocols);
        Set(CURLOPT_REDIR_PROTOCOLS_STR, AllowedProtocols);
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, static_cast<long>(request.redirectLimit));
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
        Set(CURLOPT_SSL_VERIFYPEER, 1L);
        Set(CURLOPT_SSL_VERIFYHOST, 2L);
        // Keeps curl from using signals for time-outs, which do not suit a program with several
        // threads.
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_QUICK_EXIT, 1L);  // or a timed-out request would wait for its name lookup to return
        Set(CURLOPT_ACCEPT_ENCODING, "");
        Set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        Set(CURLOPT_WRITEDATA, &response.body);
        if (IsLoopback(url)) {
            Set(CURLOPT_PROXY, "");
        }
        SetHeaders();
        // A form makes curl send a POST by itself, so the method and the body are not consulted.
        if (request.form) {
            SetForm();
        } else {
            SetMethodAndBody();
        }
    }

    CURL* Handle() const { return handle.get(); }
    // Works once, as a promise gives out a single future.
    std::future<WebResponse> Outcome() { return outcome.get_future(); }

    // Needs the handle still alive, for the status and headers are read from it. Fulfilling the
    // promise comes last, because it moves the response away.
    void Finish(CURLcode code) {
        long status = 0;
        curl_easy_getinfo(Handle(), CURLINFO_RESPONSE_CODE, &status);
        response.status = static_cast<int>(status);
        if (code == CURLE_OK) {
            using enum WebResponse::Result;
            // A redirect that was not followed, such as 304, still counts as a success; 404 does
            // not.
            response.result = status < FirstErrorStatus ? Success : HttpError;
            ReadHeaders();
        } else {
            response.error = curl_easy_strerror(code);
        }
        outcome.set_value(std::move(response));
    }

private:
    static std::size_t Receive(char* data, std::size_t size, std::size_t count, void* target) {
        auto& body = *static_cast<std::string*>(target);
        // Tested before appending, so the body never grows past the limit. The error makes curl
        // end the transfer, and Finish() then gets a code other than CURLE_OK.
        if (body.size() + size * count > MaxAnswerBytes) {
            return CURL_WRITEFUNC_ERROR;
        }
        body.append(data, size * count);
        return size * count;
    }

    // curl_easy_setopt is variadic and converts nothing, so the value must have the exact type
    // that the option expects: a long, not an int.
    void Set(CURLoption option, auto value) { curl_easy_setopt(Handle(), option, value); }

    void SetHeaders() {
        for (const auto& [name, value] : request.Headers()) {
            // Appending may answer a new head of the list, so ownership is given up and taken back
            // around it.
            headers.reset(curl_slist_append(headers.release(), (name + ": " + value).c_str()));
        }
        Set(CURLOPT_HTTPHEADER, headers.get());
    }

    void SetMethodAndBody() {
        if (request.method != "GET" || !request.body.empty()) {
            // With the size given, the body may contain zero bytes. curl does not copy the body,
            // so it has to stay in `request`.
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
            Set(CURLOPT_POSTFIELDS, request.body.data());
        }
        if (request.method != "POST") {
            // For a DELETE with a body, curl prepares a POST and only the word in the request line
            // changes.
            Set(CURLOPT_CUSTOMREQUEST, request.method.c_str());
            // curl keeps such a method across a redirect, so the body has to follow it.
            Set(CURLOPT_POSTREDIR, static_cast<long>(CURL_REDIR_POST_ALL));
        }
    }

    void SetForm() {
        form.reset(curl_mime_init(Handle()));
        for (const FormSection& section : *request.form) {
            curl_mimepart* part = curl_mime_addpart(form.get());
            curl_mime_name(part, section.name.c_str());
            curl_mime_data(part, section.data.data(), section.data.size());
            // Without a file name the section is sent as an ordinary field.
            curl_mime_filename(part, section.fileName.empty() ? nullptr : section.fileName.c_str());
            curl_mime_type(part, section.contentType.empty() ? nullptr : section.contentType.c_str());
        }
        Set(CURLOPT_MIMEPOST, form.get());
    }

    void ReadHeaders() {
        constexpr int LastAnswer = -1;
        curl_header* header = nullptr;
        // After redirects this reads the headers of the final answer only.
        while ((header = curl_easy_nextheader(Handle(), CURLH_HEADER, LastAnswer, header)) != nullptr) {
            response.headers.emplace_back(header->name, header->value);
        }
    }

    WebRequest request;
    WebResponse response;
    std::promise<WebResponse> outcome;
    Owned<curl_slist, curl_slist_free_all> headers;
    Owned<curl_mime, curl_mime_free> form;
    Owned<CURL, curl_easy_cleanup> handle{curl_easy_init()};  // last, so that it goes before what it points into
};

CURLM* CreateMultiHandle() {
    // Being static, this runs once even when several threads arrive together, and a failure is
    // remembered.
    static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    CURLM* multi = started == CURLE_OK ? curl_multi_init() : nullptr;
    if (multi == nullptr) {
        throw std::runtime_error("The HTTP library cannot start");
    }
    return multi;
}

}  // namespace

class TransferThread::Loop {
public:
    void Add(std::unique_ptr<Transfer> transfer) {
        const std::scoped_lock lock(mutex);
        waiting.push_back(std::move(transfer));
        // The wake-up is the one call on a multi handle that other threads may make. It ends the
        // poll, so the request need not wait out the second.
        curl_multi_wakeup(multi.get());
    }

private:
    void Run(const std::stop_token& stop) {
        // Without this, stopping could take as long as the poll.
        const std::stop_callback wake(stop, [this] { curl_multi_wakeup(multi.get()); });
        while (!stop.stop_requested()) {
            StartWaiting();
            int stillRunning = 0;
            curl_multi_perform(multi.get(), &stillRunning);
            FinishEnded();
            curl_multi_poll(multi.get(), nullptr, 0, IdlePollMilliseconds, nullptr);
        }
        // Handles have to leave the multi handle before they are freed. The promises of these
        // transfers are never fulfilled, so their futures report a broken promise.
        for (const auto& [handle, transfer] : running) {
            curl_multi_remove_handle(multi.get(), handle);
        }
    }

    void StartWaiting() {
        const std::scoped_lock lock(mutex);
        for (auto& transfer : std::exchange(waiting, {})) {
            if (CURL* handle = transfer->Handle(); curl_multi_add_handle(multi.get(), handle) == CURLM_OK) {
                running.emplace(handle, std::move(transfer));
            } else {
                // Answers at once, or the caller would wait for a transfer that never runs.
                transfer->Finish(CURLE_FAILED_INIT);
            }
        }
    }

    void FinishEnded() {
        int unread = 0;
        while (const CURLMsg* message = curl_multi_info_read(multi.get(), &unread)) {
            // Taken out of the map but kept alive until the end of this pass, since the handle is
            // still to be removed. Removal also invalidates the message, so its result is read
            // before.
            const auto ended = running.extract(message->easy_handle);
            ended.mapped()->Finish(message->data.result);
            curl_multi_remove_handle(multi.get(), ended.key());
        }
    }

    Owned<CURLM, curl_multi_cleanup> multi{CreateMultiHandle()};
    std::mutex mutex;  // guards `waiting`; everything else belongs to the thread
    std::vector<std::unique_ptr<Transfer>> waiting;
    std::map<CURL*, std::unique_ptr<Transfer>> running;
    // Last, so that it starts when the other members exist and is stopped and joined before they
    // go.
    std::jthread thread{[this](const std::stop_token& stop) { Run(stop); }};
};

TransferThread::TransferThread() : loop(std::make_unique<Loop>()) {}

// Defined here because destroying the loop needs its full type. It waits for the thread to end.
TransferThread::~TransferThread() = default;

std::future<WebResponse> TransferThread::Start(WebRequest request) {
    auto transfer = std::make_unique<Transfer>(std::move(request));
    // Taken before Add(), after which the transfer belongs to the loop and may already have ended.
    std::future<WebResponse> outcome = transfer->Outcome();
    loop->Add(std::move(transfer));
    return outcome;
}

}  // namespace Engine
