#include "platform/Http.h"

#include <curl/curl.h>

#include <fstream>

#include "platform/Application.h"
#include "platform/Clock.h"

namespace vosk {
namespace {

namespace fs = std::filesystem;
using RealClock = std::chrono::steady_clock;

constexpr double kStallSeconds = 30;
constexpr auto kQuietAfter = std::chrono::seconds(2);
constexpr size_t kMaxBodyBytes = 256 << 20;
constexpr long kPartialContent = 206;
constexpr long kRangeNotSatisfiable = 416;

CURLM* Multi() {
    static CURLM* multi = (curl_global_init(CURL_GLOBAL_DEFAULT), curl_multi_init());
    return multi;
}

}  // namespace

struct HttpDownload::Transfer {
    static inline std::vector<Transfer*> running;

    std::string url;
    fs::path file;
    int64_t largest = 0;     ///< 0 for no bound
    CURL* handle = nullptr;  ///< null once it has ended
    std::ofstream output;
    std::string body, error;
    int64_t received = 0, total = 0;
    bool answered = false, tooLarge = false;
    double lastByteTime = 0;
    /// Where the current span of the speed check began, and what had come by then.
    double spanStartTime = 0;
    int64_t spanStartBytes = 0;
    RealClock::time_point lastByteRealTime;

    ~Transfer() { Stop(); }

    fs::path PartFile() const { return file.string() + ".part"; }

    long Status() const {
        long status = 0;
        curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
        return status;
    }

    void NoteActivity() {
        lastByteTime = Clock::Now();
        lastByteRealTime = RealClock::now();
    }

    void Start() {
        std::error_code absent;
        const auto kept = file.empty() ? 0 : fs::file_size(PartFile(), absent);
        received = absent ? 0 : static_cast<int64_t>(kept);
        CURLM* multi = Multi();
        handle = curl_easy_init();
        curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
        curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(handle, CURLOPT_MAXREDIRS, 10L);
        curl_easy_setopt(handle, CURLOPT_FAILONERROR, 1L);
        curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(handle, CURLOPT_FORBID_REUSE, 1L);
        curl_easy_setopt(handle, CURLOPT_BUFFERSIZE, 512L * 1024);
        curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &Transfer::OnData);
        curl_easy_setopt(handle, CURLOPT_WRITEDATA, this);
        // A proxy cannot reach this machine's loopback.
        if (IsLoopbackAddress(url)) curl_easy_setopt(handle, CURLOPT_NOPROXY, "127.0.0.1,localhost");
        if (received > 0) curl_easy_setopt(handle, CURLOPT_RANGE, fmt::format("{}-", received).c_str());
        curl_multi_add_handle(multi, handle);
        running.push_back(this);
        NoteActivity();
        spanStartTime = lastByteTime;
        spanStartBytes = received;
    }

    bool IsTooSlow() {
        if (Clock::Now() - spanStartTime <= kStallSeconds) return false;
        const bool isTooSlow = received - spanStartBytes < static_cast<int64_t>(kSlowestBytesPerSecond * kStallSeconds);
        spanStartTime = Clock::Now();
        spanStartBytes = received;
        return isTooSlow;
    }

    void Stop() {
        if (!handle) return;
        curl_multi_remove_handle(Multi(), handle);
        curl_easy_cleanup(std::exchange(handle, nullptr));
        std::erase(running, this);
        if (output.is_open()) output.close();
    }

    void OnAnswer() {
        answered = true;
        // A server that knows no ranges sends everything again.
        if (Status() != kPartialContent) received = 0;
        curl_off_t length = -1;
        curl_easy_getinfo(handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        if (length < 0 || __builtin_add_overflow(received, length, &total)) total = 0;
        tooLarge = largest > 0 && total > largest;
        if (file.empty() || tooLarge) return;
        std::error_code ignored;
        fs::create_directories(file.parent_path(), ignored);
        output.open(PartFile(), std::ios::binary | (received > 0 ? std::ios::app : std::ios::trunc));
    }

    static size_t OnData(char* bytes, size_t, size_t count, void* context) {
        Transfer& self = *static_cast<Transfer*>(context);
        if (!self.answered) self.OnAnswer();
        self.NoteActivity();
        self.received += static_cast<int64_t>(count);
        if (self.largest > 0 && self.received > self.largest) self.tooLarge = true;
        if (self.tooLarge) return 0;
        if (self.file.empty()) return self.body.append(bytes, count).size() <= kMaxBodyBytes ? count : 0;
        return self.output.write(bytes, static_cast<std::streamsize>(count)) ? count : 0;
    }

    void Finish(CURLcode result) {
        const long status = Status();
        if (result == CURLE_OK && !answered) OnAnswer();
        Stop();
        std::error_code failure;
        // What was kept does not fit the server's file.
        if (status == kRangeNotSatisfiable && received > 0 && fs::remove(PartFile(), failure)) return Start();
        if (tooLarge) {
            error = fmt::format("The file is larger than the {} bytes expected", largest);
            fs::remove(PartFile(), failure);
        } else if (result != CURLE_OK || status >= 300) {
            error = status >= 400 || result == CURLE_OK ? fmt::format("HTTP {}", status) : curl_easy_strerror(result);
        } else if (!file.empty()) {
            if (output) fs::rename(PartFile(), file, failure);
            if (!output || failure) error = "Cannot write " + file.string();
        }
    }
};

HttpDownload::HttpDownload(const std::string& url) : HttpDownload(url, {}) {}

HttpDownload::HttpDownload(const std::string& url, const fs::path& file, int64_t largest)
    : _transfer(new Transfer{url, file, largest}) {
    _transfer->Start();
}

HttpDownload::~HttpDownload() = default;

bool HttpDownload::IsDone() {
    if (_transfer->handle) PollAll();
    return !_transfer->handle;
}

const std::string& HttpDownload::Error() const { return _transfer->error; }

const std::string& HttpDownload::Body() const { return _transfer->body; }

int64_t HttpDownload::BytesReceived() const { return _transfer->received; }

float HttpDownload::Progress() const {
    if (!_transfer->handle && _transfer->error.empty()) return 1;
    return _transfer->total > 0 ? static_cast<float>(_transfer->received) / static_cast<float>(_transfer->total) : 0;
}

void HttpDownload::PollAll() {
    if (Transfer::running.empty()) return;
    int count;
    curl_multi_perform(Multi(), &count);
    while (const CURLMsg* message = curl_multi_info_read(Multi(), &count))
        (*std::ranges::find(Transfer::running, message->easy_handle, &Transfer::handle))->Finish(message->data.result);
    for (Transfer* transfer : std::vector(Transfer::running)) {
        if (Clock::Now() - transfer->lastByteTime > kStallSeconds) {
            transfer->Finish(CURLE_OPERATION_TIMEDOUT);
        } else if (transfer->IsTooSlow()) {
            transfer->error = fmt::format("Slower than {} bytes a second", kSlowestBytesPerSecond);
            transfer->Stop();
        }
    }
}

void HttpDownload::SettleAll() {
    const auto isBusy = [](const Transfer* transfer) {
        return RealClock::now() - transfer->lastByteRealTime < kQuietAfter;
    };
    for (PollAll(); std::ranges::any_of(Transfer::running, isBusy); PollAll())
        curl_multi_poll(Multi(), nullptr, 0, 10, nullptr);
}

}  // namespace vosk
