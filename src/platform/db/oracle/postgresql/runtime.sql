-- Oracle's built-in functions for statements translated to PostgreSQL, in the schema
-- norda_rt: the translator calls these where PostgreSQL's own functions or operators
-- give another result than Oracle's (integer division, date arithmetic in days, ''
-- as NULL in text results, NULL in GREATEST, MOD by zero, LIKE's default escape).
-- Dates are timestamp(0); numbers numeric. Every statement can run again: the platform
-- runs this file when it connects to a server that lacks this version of it.
CREATE SCHEMA IF NOT EXISTS norda_rt;
-- Every login calls them, as every Oracle user calls Oracle's built-ins.
GRANT USAGE ON SCHEMA norda_rt TO PUBLIC;

-- ---- session -------------------------------------------------------------------------

-- SYSDATE: the local clock to the second, moved by the setting norda.clock_offset_days
-- (a simulated server clock).
CREATE OR REPLACE FUNCTION norda_rt.sysdate() RETURNS timestamp(0) LANGUAGE sql STABLE AS $$
  SELECT (localtimestamp(0)
          + coalesce(nullif(current_setting('norda.clock_offset_days', true), '')::numeric, 0) * interval '1 day')
         ::timestamp(0)
$$;

-- USER: the setting norda.login when set, else the login in capitals as Oracle shows it.
CREATE OR REPLACE FUNCTION norda_rt.login() RETURNS text LANGUAGE sql STABLE AS $$
  SELECT coalesce(nullif(current_setting('norda.login', true), ''), upper(session_user::text))
$$;

-- ---- arithmetic ----------------------------------------------------------------------

-- + and -: a date plus or minus days is a date, a date minus a date is days.
CREATE OR REPLACE FUNCTION norda_rt.add(a numeric, b numeric) RETURNS numeric
  LANGUAGE sql IMMUTABLE AS $$ SELECT a + b $$;
CREATE OR REPLACE FUNCTION norda_rt.add(a timestamp, b numeric) RETURNS timestamp(0)
  LANGUAGE sql IMMUTABLE AS $$ SELECT (a + b * interval '1 day')::timestamp(0) $$;
CREATE OR REPLACE FUNCTION norda_rt.add(a numeric, b timestamp) RETURNS timestamp(0)
  LANGUAGE sql IMMUTABLE AS $$ SELECT (b + a * interval '1 day')::timestamp(0) $$;
CREATE OR REPLACE FUNCTION norda_rt.subtract(a numeric, b numeric) RETURNS numeric
  LANGUAGE sql IMMUTABLE AS $$ SELECT a - b $$;
CREATE OR REPLACE FUNCTION norda_rt.subtract(a timestamp, b numeric) RETURNS timestamp(0)
  LANGUAGE sql IMMUTABLE AS $$ SELECT (a - b * interval '1 day')::timestamp(0) $$;
CREATE OR REPLACE FUNCTION norda_rt.subtract(a timestamp, b timestamp) RETURNS numeric
  LANGUAGE sql IMMUTABLE AS $$ SELECT trim_scale(extract(epoch FROM a - b) / 86400) $$;

-- Division: never integer division; a zero divisor is Oracle's error.
CREATE OR REPLACE FUNCTION norda_rt.div(a numeric, b numeric) RETURNS numeric LANGUAGE plpgsql IMMUTABLE AS $$
BEGIN
  IF b = 0 THEN
    RAISE EXCEPTION 'ORA-01476: divisor is equal to zero' USING ERRCODE = 'division_by_zero';
  END IF;
  RETURN trim_scale(a / b);
END
$$;

-- MOD(m, 0) is m.
CREATE OR REPLACE FUNCTION norda_rt.mod(m numeric, n numeric) RETURNS numeric LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN n = 0 THEN m ELSE mod(m, n) END
$$;

-- ROUND and TRUNC of numbers: numeric's round already goes half away from zero.
CREATE OR REPLACE FUNCTION norda_rt.round(a numeric, places numeric DEFAULT 0) RETURNS numeric
  LANGUAGE sql IMMUTABLE AS $$ SELECT round(a, trunc(places)::int) $$;
CREATE OR REPLACE FUNCTION norda_rt.trunc(a numeric, places numeric DEFAULT 0) RETURNS numeric
  LANGUAGE sql IMMUTABLE AS $$ SELECT trunc(a, trunc(places)::int) $$;

-- ROUND and TRUNC of dates, to the day unless a unit is given (DD, MM, YYYY).
CREATE OR REPLACE FUNCTION norda_rt.date_unit(unit text) RETURNS text LANGUAGE plpgsql IMMUTABLE AS $$
BEGIN
  CASE upper(unit)
    WHEN 'DD', 'DDD', 'J' THEN RETURN 'day';
    WHEN 'MM', 'MON', 'MONTH' THEN RETURN 'month';
    WHEN 'YYYY', 'YYY', 'YY', 'Y', 'YEAR' THEN RETURN 'year';
    ELSE RAISE EXCEPTION 'ORA-01898: too many precision specifiers' USING ERRCODE = 'invalid_parameter_value';
  END CASE;
END
$$;
CREATE OR REPLACE FUNCTION norda_rt.trunc(a timestamp, unit text DEFAULT 'DD') RETURNS timestamp(0)
  LANGUAGE sql IMMUTABLE AS $$ SELECT date_trunc(norda_rt.date_unit(unit), a) $$;
CREATE OR REPLACE FUNCTION norda_rt.round(a timestamp, unit text DEFAULT 'DD') RETURNS timestamp(0)
  LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE norda_rt.date_unit(unit)
           WHEN 'day' THEN date_trunc('day', a + interval '12 hours')
           WHEN 'month' THEN date_trunc('month', a + interval '15 days')
           ELSE date_trunc('year', a + interval '6 months') END
$$;

-- GREATEST and LEAST are NULL when any argument is.
CREATE OR REPLACE FUNCTION norda_rt.greatest(VARIADIC a anycompatiblearray) RETURNS anycompatible
  LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN array_position(a, NULL) IS NULL THEN (SELECT max(x) FROM unnest(a) x) END
$$;
CREATE OR REPLACE FUNCTION norda_rt.least(VARIADIC a anycompatiblearray) RETURNS anycompatible
  LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN array_position(a, NULL) IS NULL THEN (SELECT min(x) FROM unnest(a) x) END
$$;

-- ---- conversions ---------------------------------------------------------------------

CREATE OR REPLACE FUNCTION norda_rt.to_number(a numeric) RETURNS numeric
  LANGUAGE sql IMMUTABLE AS $$ SELECT a $$;
CREATE OR REPLACE FUNCTION norda_rt.to_number(a text) RETURNS numeric LANGUAGE plpgsql IMMUTABLE AS $$
BEGIN
  RETURN a::numeric;
EXCEPTION WHEN invalid_text_representation THEN
  RAISE EXCEPTION 'ORA-01722: invalid number' USING ERRCODE = 'invalid_text_representation';
END
$$;

-- A character value compared with a column becomes the column's type, as Oracle
-- converts it: PL/pgSQL's assignment reads the text with the type's input function.
CREATE OR REPLACE FUNCTION norda_rt.converted(value text, model anyelement) RETURNS anyelement
  LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  result ALIAS FOR $0;
BEGIN
  result := value;
  RETURN result;
EXCEPTION WHEN invalid_text_representation THEN
  RAISE EXCEPTION 'ORA-01722: invalid number' USING ERRCODE = 'invalid_text_representation';
END
$$;

-- TO_CHAR without a format: a number's shortest digits; a date as DD/MM/YYYY HH24:MI:SS.
CREATE OR REPLACE FUNCTION norda_rt.to_char(a numeric) RETURNS text
  LANGUAGE sql IMMUTABLE AS $$ SELECT trim_scale(a)::text $$;
CREATE OR REPLACE FUNCTION norda_rt.to_char(a text) RETURNS text
  LANGUAGE sql IMMUTABLE AS $$ SELECT a $$;
CREATE OR REPLACE FUNCTION norda_rt.to_char(a timestamp) RETURNS text
  LANGUAGE sql IMMUTABLE AS $$ SELECT to_char(a, 'DD/MM/YYYY HH24:MI:SS') $$;
-- With a format: PostgreSQL's formats are Oracle's for the elements the statements use
-- (DD MM YYYY YY HH24 HH12 MI SS, and 9 0 in number masks).
CREATE OR REPLACE FUNCTION norda_rt.to_char(a numeric, format text) RETURNS text
  LANGUAGE sql IMMUTABLE AS $$ SELECT to_char(a, format) $$;
CREATE OR REPLACE FUNCTION norda_rt.to_char(a timestamp, format text) RETURNS text
  LANGUAGE sql IMMUTABLE AS $$ SELECT to_char(a, format) $$;

-- TO_DATE keeps the time of day the format reads; a date passes through its text in
-- the format, which drops what the format does not show.
CREATE OR REPLACE FUNCTION norda_rt.to_date(a text, format text) RETURNS timestamp(0)
  LANGUAGE sql STABLE AS $$ SELECT to_timestamp(a, format)::timestamp(0) $$;
CREATE OR REPLACE FUNCTION norda_rt.to_date(a timestamp, format text) RETURNS timestamp(0)
  LANGUAGE sql STABLE AS $$ SELECT to_timestamp(to_char(a, format), format)::timestamp(0) $$;

-- ---- dates ---------------------------------------------------------------------------

-- ADD_MONTHS: from the last day of a month to the last day of the other; the time of
-- day is kept.
CREATE OR REPLACE FUNCTION norda_rt.last_day(a timestamp) RETURNS timestamp(0) LANGUAGE sql IMMUTABLE AS $$
  SELECT date_trunc('month', a) + interval '1 month - 1 day' + (a - date_trunc('day', a))
$$;
CREATE OR REPLACE FUNCTION norda_rt.add_months(a timestamp, n numeric) RETURNS timestamp(0)
  LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN date_trunc('day', a) = date_trunc('day', norda_rt.last_day(a))
              THEN norda_rt.last_day(a + make_interval(months => trunc(n)::int))
              ELSE a + make_interval(months => trunc(n)::int) END
$$;

-- ---- text: a result that would be '' is NULL, as Oracle has no empty text ------------

CREATE OR REPLACE FUNCTION norda_rt.like(a text, pattern text) RETURNS boolean
  LANGUAGE sql IMMUTABLE AS $$ SELECT a LIKE pattern ESCAPE '' $$;
CREATE OR REPLACE FUNCTION norda_rt.like(a text, pattern text, escape text) RETURNS boolean
  LANGUAGE sql IMMUTABLE AS $$ SELECT a LIKE pattern ESCAPE escape $$;

-- SUBSTR: position 0 is 1, a negative one counts from the end; outside the text, or a
-- length below 1, is NULL.
CREATE OR REPLACE FUNCTION norda_rt.substr(s text, start numeric, len numeric) RETURNS text
  LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN trunc(len) < 1 THEN NULL
              WHEN trunc(start) > 0 THEN nullif(substring(s FROM trunc(start)::int FOR trunc(len)::int), '')
              WHEN trunc(start) = 0 THEN nullif(substring(s FROM 1 FOR trunc(len)::int), '')
              WHEN length(s) + trunc(start) < 0 THEN NULL
              ELSE substring(s FROM length(s) + trunc(start)::int + 1 FOR trunc(len)::int) END
$$;

CREATE OR REPLACE FUNCTION norda_rt.substr(s text, start numeric) RETURNS text LANGUAGE sql IMMUTABLE AS $$
  SELECT norda_rt.substr(s, start, length(s))
$$;

-- INSTR: the place of the nth occurrence from a position (negative: searching back
-- from the end), 0 when there is none.
CREATE OR REPLACE FUNCTION norda_rt.instr(s text, search text, start numeric DEFAULT 1,
                                          nth numeric DEFAULT 1) RETURNS numeric
  LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  size int := length(s);
  at int;
  found int := 0;
BEGIN
  IF s IS NULL OR search IS NULL OR start IS NULL OR nth IS NULL THEN RETURN NULL; END IF;
  IF nth < 1 THEN
    RAISE EXCEPTION 'ORA-01428: argument ''%'' is out of range', nth USING ERRCODE = 'invalid_parameter_value';
  END IF;
  IF start = 0 THEN RETURN 0; END IF;
  IF start > 0 THEN
    at := trunc(start)::int;
    WHILE at <= size LOOP
      IF substring(s FROM at FOR length(search)) = search THEN
        found := found + 1;
        IF found = nth THEN RETURN at; END IF;
      END IF;
      at := at + 1;
    END LOOP;
    RETURN 0;
  END IF;
  at := size + trunc(start)::int + 1;
  WHILE at >= 1 LOOP
    IF substring(s FROM at FOR length(search)) = search THEN
      found := found + 1;
      IF found = nth THEN RETURN at; END IF;
    END IF;
    at := at - 1;
  END LOOP;
  RETURN 0;
END
$$;

CREATE OR REPLACE FUNCTION norda_rt.chr(code numeric) RETURNS text
  LANGUAGE sql IMMUTABLE AS $$ SELECT chr(trunc(code)::int % 256) $$;

CREATE OR REPLACE FUNCTION norda_rt.lpad(s text, width numeric, fill text DEFAULT ' ') RETURNS text
  LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN trunc(width) >= 1 THEN nullif(lpad(s, least(trunc(width), 32767)::int, fill), '') END
$$;
CREATE OR REPLACE FUNCTION norda_rt.rpad(s text, width numeric, fill text DEFAULT ' ') RETURNS text
  LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN trunc(width) >= 1 THEN nullif(rpad(s, least(trunc(width), 32767)::int, fill), '') END
$$;

-- UPPER and LOWER: letters change case as the database's locale says, also in a column
-- that sorts by bytes (COLLATE "C", under which only ASCII letters would change).
CREATE OR REPLACE FUNCTION norda_rt.upper(s text) RETURNS text
  LANGUAGE sql IMMUTABLE AS $$ SELECT upper(s COLLATE "default") $$;
CREATE OR REPLACE FUNCTION norda_rt.lower(s text) RETURNS text
  LANGUAGE sql IMMUTABLE AS $$ SELECT lower(s COLLATE "default") $$;

CREATE OR REPLACE FUNCTION norda_rt.trim(s text) RETURNS text
  LANGUAGE sql IMMUTABLE AS $$ SELECT nullif(btrim(s, ' '), '') $$;
CREATE OR REPLACE FUNCTION norda_rt.ltrim(s text, set text DEFAULT ' ') RETURNS text
  LANGUAGE sql IMMUTABLE AS $$ SELECT nullif(ltrim(s, set), '') $$;
CREATE OR REPLACE FUNCTION norda_rt.rtrim(s text, set text DEFAULT ' ') RETURNS text
  LANGUAGE sql IMMUTABLE AS $$ SELECT nullif(rtrim(s, set), '') $$;

-- REPLACE: a NULL search leaves the text; a missing or NULL replacement removes.
CREATE OR REPLACE FUNCTION norda_rt.replace(s text, search text, replacement text DEFAULT NULL) RETURNS text
  LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN search IS NULL THEN s ELSE nullif(replace(s, search, coalesce(replacement, '')), '') END
$$;
