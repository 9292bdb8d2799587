// SPDX-FileCopyrightText: 2026 Tamblor
// SPDX-License-Identifier: GPL-3.0-or-later
//
// A UI Automation client in a process of its own, as a Windows screen reader
// is one. It listens for focus changes anywhere on the desktop and writes a
// line "TYPE<TAB>NAME" for each element that gets the focus, where TYPE is
// its control type as UI Automation numbers them.
//
//   focuslog.exe LOG STOP
//
// LOG is the file written to, in UTF-8; its first line, "ready", says the
// client is listening. It listens until the file STOP exists, or for ten
// minutes. Built and run under wine by tests/wine/focus.sh.
#include <ole2.h>
#include <string>
#include <uiautomation.h>
#include <windows.h>
#include <wrl/client.h>

using Microsoft::WRL::ComPtr;

namespace
{

std::string utf8(const wchar_t* text)
{
    if (!text || !*text)
        return {};
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 1)
        return {};
    std::string result(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, result.data(), size, nullptr, nullptr);
    result.resize(static_cast<size_t>(size - 1));
    return result;
}

// Writes whole lines, each at once, so that a reader never sees half of one.
class Log
{
public:
    explicit Log(const wchar_t* path)
        : handle_(CreateFileW(path, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr))
    {
        InitializeCriticalSection(&lock_);
    }
    ~Log()
    {
        if (handle_ != INVALID_HANDLE_VALUE)
            CloseHandle(handle_);
        DeleteCriticalSection(&lock_);
    }
    Log(const Log&) = delete;
    Log& operator=(const Log&) = delete;

    bool isOpen() const { return handle_ != INVALID_HANDLE_VALUE; }

    void line(const std::string& text)
    {
        const std::string whole = text + '\n';
        EnterCriticalSection(&lock_);
        DWORD written = 0;
        WriteFile(handle_, whole.data(), static_cast<DWORD>(whole.size()), &written, nullptr);
        LeaveCriticalSection(&lock_);
    }

private:
    HANDLE handle_;
    CRITICAL_SECTION lock_;
};

CONTROLTYPEID controlType(IUIAutomationElement* element)
{
    CONTROLTYPEID type = 0;
    if (FAILED(element->get_CurrentControlType(&type)))
        return 0;
    return type;
}

// The element's name on one line: the log's fields are split at tabs and
// its records at line breaks.
std::string name(IUIAutomationElement* element)
{
    BSTR text = nullptr;
    if (FAILED(element->get_CurrentName(&text)))
        return {};
    std::string result = utf8(text);
    SysFreeString(text);
    for (char& character : result) {
        if (character == '\n' || character == '\r' || character == '\t')
            character = ' ';
    }
    return result;
}

class FocusHandler final : public IUIAutomationFocusChangedEventHandler
{
public:
    explicit FocusHandler(Log& log) : log_(log) {}

    ULONG STDMETHODCALLTYPE AddRef() override { return InterlockedIncrement(&references_); }
    ULONG STDMETHODCALLTYPE Release() override
    {
        const ULONG left = InterlockedDecrement(&references_);
        if (left == 0)
            delete this;
        return left;
    }
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID wanted, void** object) override
    {
        if (wanted == __uuidof(IUnknown) ||
            wanted == __uuidof(IUIAutomationFocusChangedEventHandler)) {
            *object = static_cast<IUIAutomationFocusChangedEventHandler*>(this);
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }

    HRESULT STDMETHODCALLTYPE HandleFocusChangedEvent(IUIAutomationElement* sender) override
    {
        if (sender)
            log_.line(std::to_string(controlType(sender)) + '\t' + name(sender));
        return S_OK;
    }

private:
    ~FocusHandler() = default;

    LONG references_ = 1;
    Log& log_;
};

int listen(const wchar_t* stop, Log& log)
{
    ComPtr<IUIAutomation> automation;
    if (FAILED(CoCreateInstance(__uuidof(CUIAutomation), nullptr, CLSCTX_INPROC_SERVER,
                                IID_PPV_ARGS(&automation))))
        return 1;
    ComPtr<IUIAutomationFocusChangedEventHandler> handler;
    handler.Attach(new FocusHandler(log));
    if (FAILED(automation->AddFocusChangedEventHandler(nullptr, handler.Get())))
        return 1;
    log.line("ready");
    for (int tick = 0; tick < 10 * 60 * 10; ++tick) {
        if (GetFileAttributesW(stop) != INVALID_FILE_ATTRIBUTES)
            break;
        Sleep(100);
    }
    automation->RemoveFocusChangedEventHandler(handler.Get());
    return 0;
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc != 3) {
        fputws(L"usage: focuslog.exe LOG STOP\n", stderr);
        return 2;
    }
    Log log(argv[1]);
    if (!log.isOpen())
        return 1;
    if (FAILED(CoInitializeEx(nullptr, COINIT_MULTITHREADED)))
        return 1;
    const int status = listen(argv[2], log);
    CoUninitialize();
    return status;
}
